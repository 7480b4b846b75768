/*
 * Shows a plan's programmes and, for the chosen one, its actions and its goals on two tabs, each
 * with the realised values of the selected item. Selection drives the reads: a programme fills
 * both tabs, and an item fills the grid beside it. The two tabs run through the same methods,
 * which take an Apuracao and let lado pick the state to work on. A typed goal is written at once
 * and its rows are read again, so no unsaved state is kept.
 */
#include "modules/planejamento/ui/frmacaoapura.h"

#include "modules/planejamento/ui/modelosimples.h"
#include "shell/apperror.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/tamanhonatela.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

using kavro::ui::ColunaTabela;

namespace {

// The local calendar date, taken anew at each call, so a window left open past midnight reads
// items with the new day.
db::Date hoje() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace

TFrmAcaoApura::TFrmAcaoApura(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("  APURAÇÃO DE AÇÕES E METAS"));
    kavro::ui::redimensionarNaTela(*this, {1100, 680});

    modeloProgramas_ = new ModeloSimples(
        [this] { return static_cast<int>(programas_.size()); },
        {{QStringLiteral("Programa"),
          [this](int l) -> QVariant { return programas_[std::size_t(l)].PROGRAMA; }},
         {.titulo = QStringLiteral("Nome"),
          .valor = [this](int l) -> QVariant { return programas_[std::size_t(l)].NOME; },
          .esticar = true}},
        this);
    gradeProgramas_ = new QTableView(this);
    gradeProgramas_->setModel(modeloProgramas_);
    kavro::ui::configurarGrade(*gradeProgramas_, *modeloProgramas_);
    // The grid's signal is what loads a programme, whether the row is clicked or set by code. It
    // is connected after setModel, which replaces the selection model.
    connect(gradeProgramas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { selecionarPrograma(i.row()); });
    auto* caixa = new QGroupBox(QStringLiteral("PROGRAMAS"), this);
    (new QVBoxLayout(caixa))->addWidget(gradeProgramas_);

    paginas_ = new QTabWidget(this);
    // Both pages must exist before a programme is selected, since selecionarPrograma fills the two
    // of them.
    paginas_->addTab(montarPagina(Apuracao::Acoes), QStringLiteral("Ações"));
    paginas_->addTab(montarPagina(Apuracao::Metas), QStringLiteral("Metas"));

    auto* btSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    btSair->setAutoDefault(false);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(caixa, 1);
    v->addWidget(paginas_, 3);
    v->addLayout(botoes);

    // The December rows are created before anything is read, so the first item shown already has
    // its own. If either call throws, programas_ stays empty and the window opens without rows.
    try {
        criarApuracaoDezembro(*dm_.Conexao());
        programas_ = programasDoPlano(*dm_.Conexao(), hoje());
    } catch (...) {
        AppException(std::current_exception());
    }
    modeloProgramas_->recarregar();
    // Making the first row current sends the signal that reads its actions and goals; nothing else
    // here starts that read.
    if (!programas_.empty()) gradeProgramas_->setCurrentIndex(modeloProgramas_->index(0, 0));
}

TFrmAcaoApura::~TFrmAcaoApura() = default;

// Builds one tab and leaves its models and grids in the matching Lado. The callbacks capture tipo
// and look the side up at each call, so they see the vectors as the latest read left them.
QWidget* TFrmAcaoApura::montarPagina(Apuracao tipo) {
    auto* pagina = new QWidget(this);
    Lado& l = lado(tipo);
    std::vector<ColunaTabela> colunas{
        {QStringLiteral("Código"),
         [this, tipo](int i) -> QVariant {
             return qlonglong(lado(tipo).itens[std::size_t(i)].codigo);
         }},
        {QStringLiteral("Descrição"),
         [this, tipo](int i) -> QVariant { return lado(tipo).itens[std::size_t(i)].nome; }},
    };
    // Only goals have this column, so the plan's values start at column 2 for actions and at
    // column 3 for goals.
    if (tipo == Apuracao::Metas)
        colunas.push_back({QStringLiteral("Unidade"), [this, tipo](int i) -> QVariant {
                               return lado(tipo).itens[std::size_t(i)].unidade;
                           }});
    const QStringList titulos = titulosPlano(tipo);
    // Each title is matched by position with an entry of valores, without a range check: an item
    // must bring at least as many values as titulosPlano gives titles.
    for (int c = 0; c < titulos.size(); ++c)
        colunas.push_back({.titulo = titulos[c],
                           .valor = [this, tipo, c](int i) -> QVariant {
                               return lado(tipo).itens[std::size_t(i)].valores[std::size_t(c)];
                           },
                           .alinhamento = Qt::AlignRight | Qt::AlignVCenter});
    l.modeloItens =
        new ModeloSimples([this, tipo] { return static_cast<int>(lado(tipo).itens.size()); },
                          std::move(colunas), pagina);
    l.gradeItens = new QTableView(pagina);
    l.gradeItens->setModel(l.modeloItens);
    kavro::ui::configurarGrade(*l.gradeItens, *l.modeloItens);
    connect(l.gradeItens->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, tipo](const QModelIndex& i) { selecionarItem(tipo, i.row()); });

    l.modeloRealizados = new ModeloSimples(
        [this, tipo] { return static_cast<int>(lado(tipo).realizados.size()); },
        {{QStringLiteral("Mês Ref."),
          [this, tipo](int i) -> QVariant { return lado(tipo).realizados[std::size_t(i)].MES; }},
         {.titulo = QStringLiteral("Meta Realizada"),
          .valor = [this, tipo](int i) -> QVariant {
              return lado(tipo).realizados[std::size_t(i)].METAREALIZADA;
          },
          .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
          .gravar =
              [this, tipo](int i, const QVariant& v) {
                  // The edit goes straight to the database, and the result tells the model whether
                  // it was taken.
                  return definirMetaRealizada(tipo, i, v.toString());
              }}},
        pagina);
    l.gradeRealizados = new QTableView(pagina);
    l.gradeRealizados->setModel(l.modeloRealizados);
    kavro::ui::configurarGrade(*l.gradeRealizados, *l.modeloRealizados, {.editavel = true});
    l.gradeRealizados->setMaximumWidth(260);

    auto* h = new QHBoxLayout(pagina);
    h->addWidget(l.gradeItens, 3);
    h->addWidget(l.gradeRealizados, 1);
    return pagina;
}

// Rows out of range are ignored, including the -1 of a grid without a current row. programa_ is
// set before the grid moves, because the grid's signal comes back here and lerItens reads that
// field.
void TFrmAcaoApura::selecionarPrograma(int linha) {
    if (linha < 0 || linha >= static_cast<int>(programas_.size())) return;
    programa_ = linha;
    if (gradeProgramas_->currentIndex().row() != linha)
        gradeProgramas_->setCurrentIndex(modeloProgramas_->index(linha, 0));
    lerItens(Apuracao::Acoes);
    lerItens(Apuracao::Metas);
}

// Needs a valid programa_, which selecionarPrograma sees to. A failed read is reported and shows
// an empty list in place of the previous programme's items.
void TFrmAcaoApura::lerItens(Apuracao tipo) {
    Lado& l = lado(tipo);
    try {
        l.itens = itensDoPrograma(*dm_.Conexao(), tipo, programas_[std::size_t(programa_)].CODPROG,
                                  hoje());
    } catch (...) {
        l.itens.clear();
        AppException(std::current_exception());
    }
    l.modeloItens->recarregar();
    // Cleared even though selecting an item reads them again: a programme without items selects
    // nothing and would keep showing the previous item's months.
    l.realizados.clear();
    l.modeloRealizados->recarregar();
    if (!l.itens.empty()) selecionarItem(tipo, 0);
}

// Works in two passes when the row is not yet current: the first only moves the grid, whose signal
// calls back with the same row, and the second reads. For the row already current it reads
// directly.
void TFrmAcaoApura::selecionarItem(Apuracao tipo, int linha) {
    Lado& l = lado(tipo);
    if (linha < 0 || linha >= static_cast<int>(l.itens.size())) return;
    if (l.gradeItens->currentIndex().row() != linha) {
        l.gradeItens->setCurrentIndex(l.modeloItens->index(linha, 0));
        return; // the grid's signal reads the realised rows
    }
    lerRealizados(tipo);
}

void TFrmAcaoApura::lerRealizados(Apuracao tipo) {
    Lado& l = lado(tipo);
    const int linha = l.gradeItens->currentIndex().row();
    try {
        // Without a current item the list is simply emptied, with no query.
        l.realizados = linha < 0
                           ? std::vector<Realizado>{}
                           : lerRealizado(*dm_.Conexao(), tipo, l.itens[std::size_t(linha)].codigo);
    } catch (...) {
        l.realizados.clear();
        AppException(std::current_exception());
    }
    l.modeloRealizados->recarregar();
}

// The goal belongs to the item current in the grid, and the month comes from the realised row. The
// typed text is not put into realizados beforehand, so a refused write leaves the old value in
// place.
bool TFrmAcaoApura::definirMetaRealizada(Apuracao tipo, int linha, const QString& meta) {
    Lado& l = lado(tipo);
    const int item = l.gradeItens->currentIndex().row();
    if (item < 0 || linha < 0 || linha >= static_cast<int>(l.realizados.size())) return false;
    try {
        gravarRealizado(*dm_.Conexao(), tipo, l.itens[std::size_t(item)].codigo,
                        l.realizados[std::size_t(linha)].MES, meta);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    // Shows the goal as the database returns it, not as it was typed.
    lerRealizados(tipo);
    return true;
}

} // namespace kavro::planejamento::ui
