/*
 * Shows the opinions of a period in a grid and lets three of their columns be corrected. The rows
 * read from the database are never changed: each correction is a full copy of the opinion kept in
 * a map by its key, and the grid reads through that map first. An edit goes from the model to the
 * window, which validates it, stores the copy and has the row redrawn. Saving writes the whole
 * map, empties it and searches again, so the grid then shows what the database holds.
 */
#include "modules/licitacoes/ui/frmcorrigirparecerlicitacao.h"

#include "shell/apperror.h"
#include "shell/cadcli.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tabulacao.h"
#include "shell/ui/tamanhonatela.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {
namespace {

QString textoData(const std::optional<db::Date>& d) {
    return d ? QString::fromStdString(d->toText()) : QString();
}

} // namespace

// Grid model with no data of its own: it counts the window's rows and asks the window for the
// current state of each one. It therefore has to be told when the rows are replaced (recarregar)
// or one is corrected (redesenhar).
class ModeloPareceres : public kavro::ui::ModeloTabela {
public:
    ModeloPareceres(TFrmCorrigirParecerLicitacao& janela) : ModeloTabela(&janela), janela_(janela) {
        using J = TFrmCorrigirParecerLicitacao;
        // Wraps a field getter into a cell reader. The row is looked up through atual on each
        // call, so a pending correction shows without copying anything into the model.
        auto texto = [this](auto campo) {
            return [this, campo](int l) -> QVariant { return campo(janela_.atual(l)); };
        };
        // Ties a cell writer to its column number. The result of corrigir goes back to the model,
        // false meaning the value was refused.
        auto gravar = [this](int coluna) {
            return [this, coluna](int l, const QVariant& v) {
                return janela_.corrigir(l, coluna, v.toString());
            };
        };
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        // The columns must stay in the order of the window's Coluna enum, since corrigir and
        // mostrarAjuda tell them apart by number. Moving one here alone would send an edit to the
        // wrong field.
        declararColunas({
            {.titulo = QStringLiteral("Sequencial"),
             .valor = texto([](const ParecerLicitacao& p) {
                 return p.CODPARECER ? QString::number(*p.CODPARECER) : QString();
             }),
             .alinhamento = direita,
             .gravar = gravar(J::Sequencial)},
            {.titulo = QStringLiteral("Documento"),
             .valor = texto([](const ParecerLicitacao& p) { return p.PARECERRESPDOC; }),
             .largura = 130,
             .gravar = gravar(J::Documento),
             // A document that cannot be a CPF or a CNPJ stands out.
             .outros = [this](int l, int papel) -> QVariant {
                 // The test uses the corrected values, so the colour goes away as soon as the
                 // document has a valid length or the type becomes "O".
                 if (!documentoSuspeito(janela_.atual(l))) return {};
                 if (papel == Qt::BackgroundRole) return QBrush(QColor(255, 205, 205));
                 if (papel == Qt::ForegroundRole) return QBrush(QColor(150, 0, 0));
                 return {};
             }},
            {.titulo = QStringLiteral("Tipo Doc."),
             .valor = texto([](const ParecerLicitacao& p) { return p.PARECERRESPTPDOC; }),
             .alinhamento = Qt::AlignCenter,
             .gravar = gravar(J::TipoDoc),
             .opcoes = {QStringLiteral("O"), QStringLiteral("C")}},
            {.titulo = QStringLiteral("Responsável"),
             .valor = texto([](const ParecerLicitacao& p) { return p.PARECERRESP; }),
             .largura = 230},
            {.titulo = QStringLiteral("Modalidade"),
             .valor = texto([](const ParecerLicitacao& p) { return p.LICIT; }),
             .largura = 170},
            {.titulo = QStringLiteral("Ano"),
             .valor = texto([](const ParecerLicitacao& p) { return p.ANO; }),
             .alinhamento = direita},
            {QStringLiteral("Processo"),
             texto([](const ParecerLicitacao& p) { return p.PROCLIC; })},
            {QStringLiteral("Data Edital"),
             texto([](const ParecerLicitacao& p) { return textoData(p.DATAE); })},
            {.titulo = QStringLiteral("Data Realização"),
             .valor = texto([](const ParecerLicitacao& p) { return textoData(p.DTREAL); }),
             .esticar = true},
        });
    }
    // A search can change the number of rows, so the whole model is reset. The view loses its
    // current cell with it, which is why pesquisar selects one again.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    // The whole row is announced, not just the edited cell, because changing the type can also
    // change the colour of the document.
    void redesenhar(int l) { emit dataChanged(index(l, 0), index(l, columnCount() - 1)); }

protected:
    int contarLinhas() const override { return static_cast<int>(janela_.linhas_.size()); }

private:
    TFrmCorrigirParecerLicitacao& janela_;
};

TFrmCorrigirParecerLicitacao::TFrmCorrigirParecerLicitacao(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Acerto de Informações - SIM-AM"));
    kavro::ui::redimensionarNaTela(*this, {1150, 600});

    auto* titulo = new QLabel(QStringLiteral("Acerto dos Dados do Parecer das Licitações"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);

    spAno_ = new QSpinBox(this);
    spAno_->setRange(1990, 2100);
    spAno_->setMinimumWidth(90);
    // Text that is not a number gives 0, and the current year is then used instead.
    const int exercicio = std::atoi(dm_.CadCli().FExercicio.c_str());
    spAno_->setValue(exercicio > 0 ? exercicio : QDate::currentDate().year());
    cbBimestre_ = new QComboBox(this);
    cbBimestre_->addItems(bimestres());
    edProcesso_ = new QLineEdit(this);
    edProcesso_->setMaxLength(9);
    edProcesso_->setMaximumWidth(120);
    auto* btPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    // Keeps Enter in the filter fields from pressing the button, as a dialog does with its
    // auto-default buttons.
    btPesquisar->setAutoDefault(false);
    connect(btPesquisar, &QPushButton::clicked, this, &TFrmCorrigirParecerLicitacao::pesquisar);

    auto* filtros = new QGridLayout;
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("&Ano"), spAno_), 0, 0);
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("&Bimestre"), cbBimestre_), 0, 1);
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("P&rocesso"), edProcesso_), 0, 2);
    filtros->addWidget(spAno_, 1, 0);
    filtros->addWidget(cbBimestre_, 1, 1);
    filtros->addWidget(edProcesso_, 1, 2);
    filtros->addWidget(btPesquisar, 1, 3);
    filtros->setColumnStretch(4, 1);

    lbContagem_ = new QLabel(this);
    modelo_ = new ModeloPareceres(*this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    lbAjuda_ = new QLabel(this);
    lbAjuda_->setWordWrap(true);
    // The selection model is created by setModel, so this connection has to come after it.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmCorrigirParecerLicitacao::mostrarAjuda);

    auto* btApagar = new QPushButton(QStringLiteral("Apagar Campo"), this);
    auto* btSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* btVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    for (auto* b : {btApagar, btSalvar, btVoltar})
        b->setAutoDefault(false);
    connect(btApagar, &QPushButton::clicked, this, &TFrmCorrigirParecerLicitacao::apagarCampo);
    connect(btSalvar, &QPushButton::clicked, this, [this] { salvar(); });
    connect(btVoltar, &QPushButton::clicked, this, &TFrmCorrigirParecerLicitacao::voltar);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btApagar);
    botoes->addStretch();
    botoes->addWidget(btSalvar);
    botoes->addWidget(btVoltar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addLayout(filtros);
    v->addWidget(lbContagem_);
    v->addWidget(grade_, 1);
    v->addWidget(lbAjuda_);
    v->addLayout(botoes);

    // The first search comes last because it uses the model, the grid and both labels.
    pesquisar();
}

TFrmCorrigirParecerLicitacao::~TFrmCorrigirParecerLicitacao() = default;

// The state of a row as the user sees it: the pending copy when there is one, otherwise the row as
// read. The row number is not checked here, so callers must pass one within linhas_. Looking up by
// key instead of row is what lets corrections survive a new search that moves or hides the
// opinion.
const ParecerLicitacao& TFrmCorrigirParecerLicitacao::atual(int linha) const {
    const ParecerLicitacao& p = linhas_[std::size_t(linha)];
    const auto it = pendentes_.find(p.PK_PARECERLIC);
    return it == pendentes_.end() ? p : it->second;
}

// Replaces the rows by those of the chosen period and leaves the pending corrections alone. When
// the query fails the list is emptied and the rest still runs, so the grid and the count agree on
// 0 rows. The combo index starts at 0 and the period at 1: index 2 asks for period 3, May and
// June.
void TFrmCorrigirParecerLicitacao::pesquisar() {
    try {
        linhas_ = lerPareceres(*dm_.Conexao(), spAno_->value(), cbBimestre_->currentIndex() + 1,
                               edProcesso_->text());
    } catch (...) {
        linhas_.clear();
        AppException(std::current_exception());
    }
    modelo_->recarregar();
    lbContagem_->setText(QString::number(linhas_.size()) +
                         QStringLiteral(" Registros Encontrados..."));
    if (!linhas_.empty()) grade_->setCurrentIndex(modelo_->index(0, Sequencial));
    // With no rows no cell becomes current, so the help text is refreshed here by hand.
    mostrarAjuda();
}

// Checks one edited value and records it as pending. False means the row, the column or the value
// was refused, and nothing is stored in that case.
bool TFrmCorrigirParecerLicitacao::corrigir(int linha, int coluna, const QString& valor) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return false;
    // Starting from the pending copy keeps earlier corrections to the row's other columns.
    ParecerLicitacao p = atual(linha);
    const QString v = valor.trimmed();
    switch (coluna) {
    case Sequencial: {
        // Clearing the cell is allowed and makes the sequence absent, which is saved as NULL; "0"
        // is kept as the number 0.
        if (v.isEmpty()) {
            p.CODPARECER.reset();
            break;
        }
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < 0) return false; // a sequence is a number: anything else is not taken
        p.CODPARECER = n;
        break;
    }
    case Documento:
        p.PARECERRESPDOC = v;
        break;
    case TipoDoc:
        // Only capital "O" and "C" are taken, so "c" is refused. Empty is accepted because
        // apagarCampo clears the cell this way.
        if (!v.isEmpty() && v != QStringLiteral("O") && v != QStringLiteral("C")) return false;
        p.PARECERRESPTPDOC = v;
        break;
    default:
        return false;
    }
    // Reached only by accepted values. A second correction of the same opinion replaces the first,
    // so there is one update per key.
    pendentes_[p.PK_PARECERLIC] = p;
    modelo_->redesenhar(linha);
    return true;
}

void TFrmCorrigirParecerLicitacao::apagarCampo() {
    const QModelIndex celula = grade_->currentIndex();
    if (!celula.isValid()) return;
    // Clearing is an ordinary correction with an empty value, so on the columns that cannot be
    // corrected it does nothing.
    corrigir(celula.row(), celula.column(), QString());
}

// Writes all pending corrections, including those of opinions that the current search no longer
// shows.
bool TFrmCorrigirParecerLicitacao::salvar() {
    if (pendentes_.empty()) return true;
    std::vector<ParecerLicitacao> alterados;
    for (const auto& [pk, p] : pendentes_)
        alterados.push_back(p);
    try {
        salvarPareceres(*dm_.Conexao(), alterados);
    } catch (...) {
        // Nothing was written: the corrections stay pending for another try.
        AppException(std::current_exception());
        return false;
    }
    // The map is emptied only after the write succeeded, and before the search, so that the grid
    // shows the rows as read.
    pendentes_.clear();
    messages().show(MessageKind::Information, kParecerSalvo, QString());
    pesquisar();
    return true;
}

void TFrmCorrigirParecerLicitacao::voltar() {
    pendentes_.clear();
    // The grid is reset because cells that showed a dropped correction must go back to the values
    // read.
    modelo_->recarregar();
    reject();
}

void TFrmCorrigirParecerLicitacao::mostrarAjuda() {
    // Without a current cell the column is -1, which falls to the default and clears the text.
    switch (grade_->currentIndex().column()) {
    case TipoDoc:
        lbAjuda_->setText(QStringLiteral("Selecione o Tipo de Documento do Resposável"));
        break;
    case Sequencial:
        lbAjuda_->setText(QStringLiteral("Número sequencial de parecer por licitação (Não pode "
                                         "haver quebra de sequência por licitação)."));
        break;
    case Documento:
        lbAjuda_->setText(QStringLiteral("Preencher com o Número do Documento do Responsável"));
        break;
    default:
        lbAjuda_->clear();
    }
}

} // namespace kavro::licitacoes::ui
