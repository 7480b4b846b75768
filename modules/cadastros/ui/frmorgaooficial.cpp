/*
 * Keeps a table of records and an edit panel for the current one in step. The row number in the
 * grid is also the index in orgaos_, so whatever refills one must refill the other; carregar does
 * both and puts the window back in browse mode. inserir and alterar open an edit and set novo_,
 * which later decides whether confirmar saves a new record or a change. confirmar and cancelar end
 * the edit through carregar, passing the code of the record to show again. Refusals and database
 * errors during a save leave the edit open.
 */
#include "modules/cadastros/ui/frmorgaooficial.h"

#include "modules/cadastros/ui/cadastro_comum.h"
#include "modules/cadastros/ui/frmpesquisa.h"
#include "modules/cadastros/ui/leis_datas.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/modos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// The position decides the stored code: entry 0 is saved as 1 and entry 3 as 4, so the order must
// not change.
const char* const kTiposOrgao[] = {"1 - Empresa Contratada - Órgão Oficial",
                                   "2 - Órgão Oficial Próprio", "3 - Órgão Oficial Eletrônico",
                                   "4 - Veículo de Publicação Não Oficial"};

// A tamanho of 0 sets no length limit; the date fields use it, since their mask already fixes the
// length.
QLineEdit* campo(QWidget* pai, int tamanho, const QString& mascara = {}) {
    auto* e = new QLineEdit(pai);
    if (!mascara.isEmpty()) e->setInputMask(mascara);
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

} // namespace

TFrmOrgaoOficial::TFrmOrgaoOficial(TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm),
      escolherFornecedor_([&dm](QWidget* p) { return escolherFornecedor(dm, p); }),
      escolherLicitacao_([&dm](QWidget* p) { return escolherLicitacao(dm, p); }) {
    setWindowTitle(QStringLiteral("  ÓRGÃO OFICIAL"));

    lbCodigo_ = new QLabel(this);
    lbNome_ = new QLabel(this);
    edEntidade_ = campo(this, 7);
    edFornecedor_ = campo(this, 9);
    edProcesso_ = campo(this, 9);
    edDtIni_ = campo(this, 0, QStringLiteral("99/99/9999"));
    edLei_ = campo(this, 10);
    edDtLei_ = campo(this, 0, QStringLiteral("99/99/9999"));
    edAnoLei_ = campo(this, 4);
    edObs_ = campo(this, 250);
    cbTipo_ = new QComboBox(this);
    // The code goes in as item data; mostrar finds the entry by it and doFormulario reads it back,
    // so neither depends on the caption.
    for (int i = 0; i < 4; ++i)
        cbTipo_->addItem(QString::fromUtf8(kTiposOrgao[i]), i + 1);
    btFornecedor_ = new QPushButton(QStringLiteral("..."), this);
    btLicitacao_ = new QPushButton(QStringLiteral("..."), this);
    for (auto* b : {btFornecedor_, btLicitacao_})
        b->setProperty(kavro::ui::kTag, 2); // the look-ups serve the edit

    auto linha = [this](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        if (c) h->addWidget(c, 1);
        return h;
    };
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código"), lbCodigo_);
    f->addRow(QStringLiteral("Entidade TCE"), edEntidade_);
    f->addRow(QStringLiteral("Fornecedor"), linha(edFornecedor_, btFornecedor_, lbNome_));
    f->addRow(QStringLiteral("Nº Proc. Licitatório"), linha(edProcesso_, btLicitacao_));
    f->addRow(QStringLiteral("Tipo de Órgão"), cbTipo_);
    f->addRow(QStringLiteral("Data de Início"), edDtIni_);
    f->addRow(QStringLiteral("Nº da Lei"), edLei_);
    f->addRow(QStringLiteral("Data da Lei"), edDtLei_);
    f->addRow(QStringLiteral("Ano da Lei"), edAnoLei_);
    f->addRow(QStringLiteral("Observação"), edObs_);

    barras_ = criarBarras(this);
    connect(btFornecedor_, &QPushButton::clicked, this, &TFrmOrgaoOficial::pesquisarFornecedor);
    connect(btLicitacao_, &QPushButton::clicked, this, &TFrmOrgaoOficial::pesquisarLicitacao);
    connect(edFornecedor_, &QLineEdit::editingFinished, this, &TFrmOrgaoOficial::sairFornecedor);
    connect(edProcesso_, &QLineEdit::editingFinished, this, &TFrmOrgaoOficial::sairProcesso);

    grade_ = criarGrade(this, {QStringLiteral("Código"), QStringLiteral("Entidade TCE"),
                               QStringLiteral("Fornecedor"), QStringLiteral("Data de Início"),
                               QStringLiteral("Proc. Licit."), QStringLiteral("Tipo de Órgão"),
                               QStringLiteral("Lei"), QStringLiteral("Data da Lei"),
                               QStringLiteral("Ano da Lei"), QStringLiteral("OBS")});
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // During an edit the panel holds typed values, and loading another row into it would wipe
        // them.
        if (!editando_) mostrar(linha);
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { alterar(); });

    auto* l = new QVBoxLayout(this);
    l->addLayout(barras_.linha);
    l->addLayout(f);
    l->addWidget(grade_, 1);

    // Passing 0 asks for no particular record, so the list opens on its first row unless a record
    // has the code 0.
    carregar(0);
}

// Both functions must be callable, because the search methods invoke them without testing for an
// empty one.
void TFrmOrgaoOficial::definirPesquisas(Escolher fornecedor, Escolher licitacao) {
    escolherFornecedor_ = std::move(fornecedor);
    escolherLicitacao_ = std::move(licitacao);
}

int TFrmOrgaoOficial::atual() const {
    return grade_->currentRow();
}

void TFrmOrgaoOficial::selecionar(int linha) {
    grade_->setCurrentCell(linha, 0);
}

// Reads the list again and shows the record with the given code. With the codes 4, 7 and 9, asking
// for 7 selects row 1; a code that is not found selects row 0, and an empty list gives -1, which
// blanks the panel.
void TFrmOrgaoOficial::carregar(int codigoAMostrar) {
    try {
        orgaos_ = carregarOrgaosOficiais(*dm_.Conexao());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        // After a failed read the window goes on with an empty list, so grid and panel do not show
        // rows that orgaos_ no longer backs.
        orgaos_.clear();
    }
    modoEdicao(false);
    // Resizing the grid and moving its current cell would otherwise call mostrar through
    // currentCellChanged while the rows are still being filled. The panel is loaded once instead,
    // by the explicit call at the end.
    const QSignalBlocker bloqueio(grade_);
    grade_->setRowCount(static_cast<int>(orgaos_.size()));
    int indice = orgaos_.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(orgaos_.size()); ++i) {
        const DadosOrgaoOficial& o = orgaos_[static_cast<size_t>(i)];
        if (o.CODIGO == codigoAMostrar) indice = i;
        // These ten values must stay in the order of the ten headings given to criarGrade, since
        // they are placed by position.
        const QString valores[] = {QString::number(o.CODIGO),
                                   textoNumero(o.IDPESSOA),
                                   o.NOME,
                                   textoData(o.DTINI),
                                   o.PROCLIC,
                                   textoNumero(o.TIPOORGAO),
                                   o.LEI,
                                   textoData(o.DTLEI),
                                   o.ANOLEI,
                                   o.OBS};
        for (int j = 0; j < 10; ++j)
            grade_->setItem(i, j, new QTableWidgetItem(valores[j]));
    }
    grade_->setCurrentCell(indice, 0);
    mostrar(indice);
}

// Any index outside orgaos_, such as the -1 of an empty list or a new record, clears the panel by
// showing an empty record.
void TFrmOrgaoOficial::mostrar(int indice) {
    // Declared before o because o may refer to it and must not outlive it.
    const DadosOrgaoOficial vazio;
    const bool valido = indice >= 0 && indice < static_cast<int>(orgaos_.size());
    const DadosOrgaoOficial& o = valido ? orgaos_[static_cast<size_t>(indice)] : vazio;
    lbCodigo_->setText(valido ? QString::number(o.CODIGO) : QString());
    edEntidade_->setText(textoNumero(o.IDPESSOA));
    edFornecedor_->setText(textoNumero(o.CODIF));
    lbNome_->setText(o.NOME);
    edProcesso_->setText(o.PROCLIC);
    // No widget shows the tender number, so it is carried in numlic_ until doFormulario puts it in
    // the record.
    numlic_ = o.NUMLIC;
    // findData returns -1 for a code that is not in the list, which leaves the combo without a
    // selection, just as a missing type does.
    cbTipo_->setCurrentIndex(o.TIPOORGAO ? cbTipo_->findData(*o.TIPOORGAO) : -1);
    edDtIni_->setText(textoData(o.DTINI));
    edLei_->setText(o.LEI);
    edDtLei_->setText(textoData(o.DTLEI));
    edAnoLei_->setText(o.ANOLEI);
    edObs_->setText(o.OBS);
}

void TFrmOrgaoOficial::modoEdicao(bool sim) {
    editando_ = sim;
    modoCadastro(*this, barras_, sim);
}

void TFrmOrgaoOficial::inserir() {
    novo_ = true;
    // Clears what the previous record left in the panel, including numlic_, so that a new record
    // does not inherit its tender.
    mostrar(-1);
    lbCodigo_->setText(QStringLiteral("0"));
    modoEdicao(true);
    edEntidade_->setFocus();
}

bool TFrmOrgaoOficial::alterar() {
    if (atual() < 0) return false;
    novo_ = false;
    modoEdicao(true);
    edFornecedor_->setFocus();
    return true;
}

// Builds the record to save. A change starts from the stored row, so values without an input here,
// such as CODIGO, pass through untouched; a new record starts empty.
DadosOrgaoOficial TFrmOrgaoOficial::doFormulario() const {
    DadosOrgaoOficial o;
    if (!novo_ && atual() >= 0) o = orgaos_[static_cast<size_t>(atual())];
    o.IDPESSOA = lerNumero(edEntidade_);
    o.CODIF = lerNumero(edFornecedor_);
    o.NUMLIC = numlic_;
    o.PROCLIC = edProcesso_->text().trimmed();
    // The copied row may carry an old type; without the reset, a combo with no selection would
    // save that one again.
    o.TIPOORGAO.reset();
    if (cbTipo_->currentIndex() >= 0) o.TIPOORGAO = cbTipo_->currentData().toInt();
    o.DTINI = lerData(edDtIni_->text());
    o.LEI = edLei_->text().trimmed();
    o.DTLEI = lerData(edDtLei_->text());
    o.ANOLEI = edAnoLei_->text().trimmed();
    o.OBS = edObs_->text().trimmed();
    return o;
}

bool TFrmOrgaoOficial::confirmar() {
    if (!editando_) return false;
    const DadosOrgaoOficial o = doFormulario();
    // The entity as it was read, before the user typed over it. It goes to gravarOrgaoOficial
    // beside the new value; a new record has none.
    const std::optional<int> entidadeLida =
        !novo_ && atual() >= 0 ? orgaos_[static_cast<size_t>(atual())].IDPESSOA : std::nullopt;
    int codigo = 0;
    try {
        // The check runs before anything is written. A refusal shows its message, moves the focus
        // to the field it names and returns with the edit open, so the typed values stay.
        if (const auto recusa = recusaOrgaoOficial(*dm_.Conexao(), o, novo_)) {
            messages().show(MessageKind::Warning, recusa->mensagem, QStringLiteral("Aviso"));
            switch (recusa->campo) {
            case CampoOrgaoOficial::Fornecedor:
                edFornecedor_->setFocus();
                break;
            case CampoOrgaoOficial::NumeroLei:
                edLei_->setFocus();
                break;
            case CampoOrgaoOficial::AnoLei:
                edAnoLei_->setFocus();
                break;
            case CampoOrgaoOficial::DataLei:
                edDtLei_->setFocus();
                break;
            }
            return false;
        }
        codigo = gravarOrgaoOficial(*dm_.Conexao(), o, novo_, entidadeLida);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"));
        return false; // the edit stays open for correction
    }
    novo_ = false;
    // Shows the saved record as the database now holds it, found by the code that the save
    // returned, and closes the edit.
    carregar(codigo);
    return true;
}

void TFrmOrgaoOficial::cancelar() {
    // The code must be taken before novo_ is cleared and before carregar replaces orgaos_. An
    // abandoned new record has no row to return to, so 0 leads to the first one.
    const int codigo = !novo_ && atual() >= 0 ? orgaos_[static_cast<size_t>(atual())].CODIGO : 0;
    novo_ = false;
    carregar(codigo);
}

bool TFrmOrgaoOficial::excluir() {
    if (editando_ || atual() < 0) return false;
    // This is a reference into orgaos_, so the reload, which replaces that vector, has to come
    // after the deletion.
    const DadosOrgaoOficial& orgao = orgaos_[static_cast<size_t>(atual())];
    if (!excluirSelecionado([&] { excluirOrgaoOficial(*dm_.Conexao(), orgao); })) return false;
    carregar(0);
    return true;
}

void TFrmOrgaoOficial::fechar() {
    close();
}

void TFrmOrgaoOficial::sairFornecedor() {
    // Outside an edit, leaving the field checks nothing. A supplier that fails the check leads
    // straight to the picker.
    if (editando_ &&
        !conferirFornecedor(dm_, edFornecedor_, lbNome_, QStringLiteral("Fornecedor não existe!")))
        pesquisarFornecedor();
}

// Checks the typed process when its field is left. A situation of 3, or no situation at all,
// passes; a 1, for example, brings the warning, returns the focus to the field and gives false. A
// database error also gives false, but leaves the focus where it is.
bool TFrmOrgaoOficial::sairProcesso() {
    if (!editando_) return true;
    std::optional<int> situacao;
    try {
        situacao = situacaoLicitacao(*dm_.Conexao(), edProcesso_->text());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        return false;
    }
    if (situacao && *situacao != 3) {
        messages().show(MessageKind::Warning, QStringLiteral("Licitação Não Encerrada."));
        edProcesso_->setFocus();
        return false;
    }
    return true;
}

void TFrmOrgaoOficial::pesquisarFornecedor() {
    if (!editando_) return;
    // Giving up in the picker changes nothing. The name is filled in here as well, because setText
    // does not fire editingFinished and so sairFornecedor would not run.
    if (const auto e = escolherFornecedor_(this)) {
        edFornecedor_->setText(QString::number(e->codigo));
        lbNome_->setText(e->texto);
    }
}

void TFrmOrgaoOficial::pesquisarLicitacao() {
    if (!editando_) return;
    if (const auto e = escolherLicitacao_(this)) {
        // Number and text are set together: the record stores both, but the panel shows the text
        // alone.
        numlic_ = e->codigo;
        edProcesso_->setText(e->texto);
    }
}

} // namespace kavro::cadastros::ui
