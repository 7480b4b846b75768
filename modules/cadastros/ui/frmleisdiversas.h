/*
 * Declares a dialog that holds a full list of documents in memory, the position of the one on
 * display and the widgets that show it. Public methods move through the list or start, save and
 * abandon an edit, and private ones load the list and carry values between document and widgets.
 * The accessors expose the state and the input widgets.
 */
#pragma once
// "CADASTRO DE DOCUMENTOS DIVERSOS DO KOLV": browse and edit the suite's miscellaneous
// documents (`CAD_LEISDIVERSAS`), one document at a time.

#include "modules/cadastros/leisdiversas.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class TFrmLeisDiversas : public QDialog {
    Q_OBJECT
public:
    // The data module is kept by reference, so it must outlive the dialog.
    explicit TFrmLeisDiversas(TDM& dm, QWidget* parent = nullptr);

    void primeiro();
    void anterior();
    void proximo();
    void ultimo();
    void incluir();
    // False when there is no current document to edit.
    bool alterar();
    // Saves the document being edited; true when saved.
    bool confirmar();
    bool excluir();
    // "Fechar": closes in browse mode; while editing it gives the edit up.
    void fechar();

    bool editando() const { return editando_; }
    int atual() const { return atual_; }
    // The reference stays valid, but each load replaces the contents, so do not keep pointers to
    // elements across a save, a deletion or fechar().
    const std::vector<LeiDiversa>& documentos() const { return documentos_; }

    QLineEdit* numero() const { return edLei_; }
    QLineEdit* dataLei() const { return edDtLei_; }
    QLineEdit* anoLei() const { return edAnoLei_; }
    QLineEdit* dataPublicacao() const { return edDtPub_; }
    QLineEdit* anoInicial() const { return edAnoIni_; }
    QLineEdit* dataEnvio() const { return edDtEnvio_; }
    QLineEdit* dataAprovacao() const { return edDtAprov_; }
    QLineEdit* veiculo() const { return edVeiculo_; }
    QLineEdit* descricaoAnexo() const { return edDescrAnexo_; }
    QPlainTextEdit* justificativa() const { return edJustifica_; }
    QComboBox* escopo() const { return cbEscopo_; }
    QComboBox* tipoDocumento() const { return cbTipo_; }

protected:
    void reject() override;

private:
    void carregar(int codigoAMostrar);
    void mostrar(int indice);
    void modoEdicao(bool sim);
    LeiDiversa doFormulario() const;

    TDM& dm_;
    std::vector<LeiDiversa> documentos_;
    // Index into documentos_; -1 when the list is empty or a new document is being typed.
    int atual_ = -1;
    bool editando_ = false;
    // Meaningful only while editando_ is true.
    bool novo_ = false;

    QLabel* lbCodigo_;
    QLineEdit *edLei_, *edDtLei_, *edAnoLei_, *edDtPub_, *edAnoIni_, *edDtEnvio_, *edDtAprov_,
        *edVeiculo_, *edDescrAnexo_;
    QPlainTextEdit* edJustifica_;
    QComboBox *cbEscopo_, *cbTipo_;
    QPushButton *btPrimeiro_, *btAnterior_, *btProximo_, *btUltimo_, *btIncluir_, *btAlterar_,
        *btConfirmar_, *btExcluir_, *btFechar_;
};

} // namespace kavro::cadastros::ui
