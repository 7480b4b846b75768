/*
 * Lets the user search processed carried-over settlements and type or bulk-update their sequence
 * numbers. The rows live in dados_; the model reads them on demand and passes typed numbers back
 * to the dialog, which checks them and hands them to dados_. Pending changes are applied when the
 * current row changes, before a search and on closing. After a change of rows the model is reset,
 * while after a save it only repaints, so the grid keeps its place.
 */
#include "modules/contabil/ui/frmliqrp.h"

#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tamanhonatela.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::contabil::ui {

namespace {

// An absent number shows as a blank cell, not as 0.
QString numero(const std::optional<std::int64_t>& v) {
    return v ? QString::number(*v) : QString();
}

QString qualquerErro(const std::exception& e) {
    return QStringLiteral("O seguinte erro ocorreu:\r") + textoDoErro(e);
}

} // namespace

class ModeloLiqRP : public kavro::ui::ModeloTabela {
public:
    // Keeps a reference to dados, which must outlive the model. digitar receives the row and the
    // typed text and answers whether the value was accepted.
    ModeloLiqRP(TDM_LiqRP& dados, std::function<bool(int, const QString&)> digitar, QObject* parent)
        : ModeloTabela(parent), dados_(dados) {
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        // Looks the row up in cdsLiq() on each call instead of holding on to it, so the columns
        // follow a search that replaces the rows.
        auto l = [this](int i) -> const LiquidacaoRP& { return dados_.cdsLiq()[std::size_t(i)]; };
        // Only the sequence column has a gravar; the others are for reading. The entity is padded
        // to three digits, so 7 shows as "007".
        declararColunas({
            {.titulo = QStringLiteral("Sequência"),
             .valor = [l](int i) { return numero(l(i).LIQSEQ_ORDCRONOL); },
             .alinhamento = direita,
             .largura = 80,
             .gravar = [digitar](int i, const QVariant& v) { return digitar(i, v.toString()); },
             .outros = [](int, int papel) -> QVariant {
                 if (papel != Qt::FontRole) return {};
                 QFont f;
                 f.setBold(true);
                 return f;
             }},
            {.titulo = QStringLiteral("Empenho"),
             .valor = [l](int i) { return QString::number(l(i).NEMPG); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Ano RP"),
             .valor = [l](int i) { return numero(l(i).ano_resto); }},
            {.titulo = QStringLiteral("Liquid."),
             .valor = [l](int i) { return QString::number(l(i).numsub); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Data"), .valor = [l](int i) { return l(i).DATAE; }},
            {.titulo = QStringLiteral("Valor"),
             .valor = [l](int i) { return QString::fromStdString(l(i).VALIQ.toFixed(2, ',')); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Emp. Ant."),
             .valor = [l](int i) { return numero(l(i).PKEMPR); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Liq. Ant."),
             .valor = [l](int i) { return numero(l(i).NUMSUBR); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Local"), .valor = [l](int i) { return l(i).codlo_ant; }},
            {.titulo = QStringLiteral("Funcional"), .valor = [l](int i) { return l(i).cfpro_ant; }},
            {.titulo = QStringLiteral("Categ.Econômica"),
             .valor = [l](int i) { return l(i).catec_ant; }},
            {.titulo = QStringLiteral("Entidade"),
             .valor =
                 [l](int i) { return QStringLiteral("%1").arg(l(i).empresa, 3, 10, QChar('0')); }},
            {.titulo = QStringLiteral("Órgão"),
             .valor = [l](int i) { return l(i).PODER + '.' + l(i).ORGAO + '.' + l(i).UNIDADE; }},
            {.titulo = QStringLiteral("Ficha"),
             .valor = [l](int i) { return QString::number(l(i).FICHA); },
             .alinhamento = direita},
            {.titulo = QStringLiteral("Histórico"),
             .valor = [l](int i) { return l(i).PRODU; },
             .largura = 300,
             .esticar = true,
             .outros = [l](int i, int papel) -> QVariant {
                 return papel == Qt::ToolTipRole ? QVariant(l(i).PRODU) : QVariant();
             }},
        });
    }
    // For when the set of rows may have changed. A reset also makes the view drop its current row
    // and selection, so it does not suit a save made while moving between rows.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    // The same rows with other numbers.
    void repintarSequencias() {
        // The signal covers column 0 alone, the sequence. Without rows there is no valid index to
        // send, hence the guard.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }

protected:
    int contarLinhas() const override { return int(dados_.cdsLiq().size()); }

private:
    TDM_LiqRP& dados_;
};

// The previous exercise's connection is passed as a function, so ConexaoAnt() is called only when
// dados_ asks for it, not here. The last argument is that exercise: 2023 when the configured year
// is 2024.
TFrmLiqRP::TFrmLiqRP(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm),
      dados_(
          dm.Conexao(), [&dm]() -> db::Connection& { return dm.ConexaoAnt(); },
          dm.config().year() - 1) {
    setWindowTitle(QStringLiteral("PREENCHIMENTO DE NÚMERO SEQUENCIAL DE LIQUIDAÇÕES DE RAP "
                                  "PROCESSADOS"));
    modelo_ = new ModeloLiqRP(
        dados_, [this](int linha, const QString& texto) { return digitarSequencia(linha, texto); },
        this);

    // Builds a field taking up to maximo digits; the pattern also accepts none, so a filter can be
    // emptied. The validator belongs to its field and is freed with it.
    auto digitos = [this](int maximo) {
        auto* e = new QLineEdit(this);
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maximo)), e));
        return e;
    };
    local_ = digitos(7);
    funcional_ = new QLineEdit(this);
    funcional_->setInputMask(QStringLiteral("99.999.9999.9999.9999;_"));
    categoria_ = new QLineEdit(this);
    categoria_->setInputMask(QStringLiteral("9.9.99.99.99;_"));
    ano_ = digitos(4);
    empenho_ = digitos(9);
    auto* filtros = new QGridLayout;
    // Each field as wide as what it takes; the room left over stays on the right.
    const struct {
        const char* rotulo;
        QLineEdit* campo;
        const char* largura;
    } campos[] = {{"Local", local_, "0000000"},
                  {"Funcional", funcional_, "99.999.9999.9999.9999"},
                  {"Categ.Econômica", categoria_, "9.9.99.99.99"},
                  {"Ano", ano_, "00000"},
                  {"Empenho", empenho_, "000000000"}};
    int coluna = 0;
    for (const auto& [rotulo, campo, largura] : campos) {
        filtros->addWidget(new QLabel(QString::fromUtf8(rotulo), this), 0, coluna);
        campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QString::fromUtf8(largura)) +
                             24);
        filtros->addWidget(campo, 1, coluna);
        // Each change of a filter's text searches at once, so there is no search button.
        connect(campo, &QLineEdit::textChanged, this, &TFrmLiqRP::pesquisar);
        ++coluna;
    }
    filtros->setColumnStretch(coluna, 1);

    grade_ = new QTableView(this);
    // The model has to be set before selectionModel() is used below: setModel() gives the view a
    // new selection model, and a connection made to an earlier one would not follow it.
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    // Leaving a row saves what was typed in it.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                // Moving between columns of the same row does not save. The first row to become
                // current has no valid previous index, so nothing is saved then either.
                if (anterior.isValid() && atual.row() != anterior.row()) gravar();
            });

    atualizar_ = new QPushButton(QStringLiteral("&Atualizar Sequências"), this);
    atualizar_->setToolTip(QStringLiteral("Atualizar as sequências dos Restos a Pagar Processados "
                                          "conforme Sequencial do exercício anterior."));
    connect(atualizar_, &QPushButton::clicked, this, &TFrmLiqRP::atualizarSequencias);
    auto* sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    connect(sair, &QPushButton::clicked, this, &TFrmLiqRP::reject);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(atualizar_);
    rodape->addStretch();
    rodape->addWidget(sair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(grade_, 1);
    layout->addLayout(rodape);
    kavro::ui::redimensionarNaTela(*this, {1200, 620});

    // A failure to open is reported and the dialog is still built, showing whatever rows dados_
    // holds.
    try {
        dados_.Abrir();
    } catch (const std::exception& e) {
        AppException(e);
    }
    modelo_->recarregar();
}

// Deleting a child also takes it off the dialog's list of children, so it is not freed a second
// time. The view goes before the model it displays.
TFrmLiqRP::~TFrmLiqRP() {
    // The grid and its model read the rows, which die with this object, before the dialog
    // frees its children.
    delete grade_;
    delete modelo_;
}

// Pending numbers are applied first, while the rows they belong to are still the ones loaded. The
// masked fields are read with displayText(), which keeps the separators and a "_" for each blank
// position; text() would drop the blanks and lose which positions were filled.
void TFrmLiqRP::pesquisar() {
    gravar();
    try {
        dados_.Pesquisar(local_->text(), funcional_->displayText(), empenho_->text(), ano_->text(),
                         categoria_->displayText());
    } catch (const std::exception& e) {
        AppException(e);
    }
    modelo_->recarregar();
}

// Blank text clears the sequence. Anything else must be a whole number from 1 to 999999999: "0",
// "12a" and "1000000000" bring the warning and return false, leaving the row as it was. An
// accepted value is only handed to dados_ here; applying it is left to gravar().
bool TFrmLiqRP::digitarSequencia(int linha, const QString& texto) {
    const QString t = texto.trimmed();
    std::optional<std::int64_t> valor;
    if (!t.isEmpty()) {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        if (!ok || v <= 0 || v > 999999999) {
            messages().show(MessageKind::Warning,
                            QStringLiteral("Informe a sequência com um número de 1 a 999999999."),
                            QStringLiteral("Aviso"));
            return false;
        }
        valor = v;
    }
    dados_.alterarSequencia(std::size_t(linha), valor);
    return true;
}

// Answers whether nothing is left pending, which reject() relies on to decide about closing. An
// error is shown instead of thrown, since this also runs inside signal handlers.
bool TFrmLiqRP::gravar() {
    if (!dados_.pendente()) return true;
    try {
        dados_.AplicarAlteracoes();
    } catch (const std::exception& e) {
        messages().show(MessageKind::Error, qualquerErro(e), QStringLiteral("Erro"));
    }
    // Called while the grid moves between rows: the rows stay, only their numbers change.
    modelo_->repintarSequencias();
    return !dados_.pendente();
}

void TFrmLiqRP::atualizarSequencias() {
    if (!messages().ask(QStringLiteral("Deseja realmente atualizar as sequências conforme a base "
                                       "de dados do exercício anterior?\rAs sequências já "
                                       "configuradas serão também atualizadas!"),
                        false, QStringLiteral("Confirmação")))
        return;
    kavro::ui::TFrmAguarde aguarde(this);
    // The callback refers to the local waiting window. "CRIAR" opens it and brings the total in
    // valor, "INCREMENTA" advances it by one, and any other operation closes it.
    dados_.setProgresso([&aguarde](const QString& operacao, long long valor) {
        if (operacao == QLatin1String("CRIAR")) {
            aguarde.criar(QStringLiteral("Aguarde: Atualizando sequência de dados..."),
                          QStringLiteral("Restos a Pagar Processados."));
            aguarde.total(valor);
        } else if (operacao == QLatin1String("INCREMENTA")) {
            aguarde.inc();
        } else {
            aguarde.destruir();
        }
    });
    try {
        dados_.Atualizar();
    } catch (const std::exception& e) {
        messages().show(MessageKind::Error, qualquerErro(e), QStringLiteral("Erro"));
    }
    // Removes the callback before aguarde goes out of scope; left in place, it would refer to a
    // destroyed window. The catch above makes sure this line is reached after a std::exception
    // too.
    dados_.setProgresso({});
    // Reloaded after an error as well, so the grid shows what dados_ now holds.
    modelo_->recarregar();
}

// The Sair button is connected here, and QDialog turns Esc into this same virtual call, so both
// ways out go through the save.
void TFrmLiqRP::reject() {
    // Closing leaves the row too: what was typed is saved, or the window stays open with it.
    if (gravar()) QDialog::reject();
}

} // namespace kavro::contabil::ui
