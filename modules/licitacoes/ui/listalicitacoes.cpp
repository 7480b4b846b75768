/*
 * Shows a searchable, sortable list of tenders and reports which one is current. The full set sits
 * in todas_; each search copies the matching tenders into linhas_, which the table model reads by
 * reference, and a sorting proxy stands between that model and the grid. A row number in the
 * public methods is therefore a position in linhas_, and linhaDe translates a grid position into
 * one. mostrar has to run first, since it fills both the set and the modality box, and any change
 * to linhas_ must be followed by a reset or a cell redraw.
 */
#include "modules/licitacoes/ui/listalicitacoes.h"

#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tabulacao.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

class ModeloLicitacoes : public kavro::ui::ModeloTabela {
public:
    ModeloLicitacoes(const std::vector<LicitacaoEnvio>& linhas, const OpcoesLista& opcoes,
                     QObject* parent)
        : ModeloTabela(parent), linhas_(linhas) {
        // Turns a getter on a tender into the row-number function a column takes, so each column
        // below names just the value it shows.
        auto texto = [this](auto campo) {
            return [this, campo](int l) -> QVariant { return campo(linha(l)); };
        };
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        // Built apart from the other columns because its title, its editing and its look depend on
        // opcoes.envio.
        kavro::ui::ColunaTabela envio{
            .titulo = opcoes.envio == ColunaEnvio::Abertura ? QStringLiteral("Enviar")
                                                            : QStringLiteral("Mês Envio"),
            .valor = texto([](const LicitacaoEnvio& x) { return x.ENVIOTCE; }),
            .alinhamento = Qt::AlignCenter,
            .largura = 80};
        if (opcoes.envio == ColunaEnvio::Mes) {
            // The callback is copied into the column, so it does not depend on opcoes outliving
            // the constructor. With no callback set, the answer is false and the typed month
            // counts as not taken.
            envio.gravar = [gravar = opcoes.gravarMes](int l, const QVariant& v) {
                return gravar && gravar(l, v.toString());
            };
        } else if (opcoes.envio == ColunaEnvio::Abertura) {
            // A box instead of the text: ticked when the tender goes in the opening remittance.
            envio.valor = [](int) { return QVariant(); };
            // The shown value is empty in this mode, so the key carries ENVIOTCE itself and the
            // column can still be sorted by the mark.
            envio.chave = texto([](const LicitacaoEnvio& x) { return x.ENVIOTCE; });
            // Only the check state is answered here; other roles get an empty value. The box is
            // ticked on an exact match with kMarcaAbertura, so a tender holding some other mark
            // shows it unticked.
            envio.outros = [this](int l, int papel) -> QVariant {
                if (papel != Qt::CheckStateRole) return {};
                return linha(l).ENVIOTCE == kMarcaAbertura ? Qt::Checked : Qt::Unchecked;
            };
        }
        // The order must follow ListaLicitacoes::Coluna: the redraw after a mark changes addresses
        // this column by number, Envio being 5. A column inserted before it needs the same place
        // in the enum.
        declararColunas({
            {QStringLiteral("Processo"), texto([](const LicitacaoEnvio& x) { return x.PROCLIC; })},
            {.titulo = QStringLiteral("Nº Licitação"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.NUMLIC; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Número"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.NUMPRO; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Ano"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.ANO; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Modalidade"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.MODALIDADE; }),
             .largura = 210},
            envio,
            {.titulo = QStringLiteral("Data Edital"),
             .valor = texto([](const LicitacaoEnvio& x) {
                 return x.DATAE ? QString::fromStdString(x.DATAE->toText()) : QString();
             }),
             // Sorted as a date, not as the text shown.
             .chave = [this](int l) -> QVariant {
                 // A tender without a notice date shows an empty text and sorts with the key 0.
                 const auto& d = linha(l).DATAE;
                 return d ? QVariant(d->toFirebird()) : QVariant(0);
             }},
            {.titulo = QStringLiteral("Entidade"), .valor = texto([](const LicitacaoEnvio& x) {
                                                       // Padded with zeros to three digits: 7 shows as 007,
                                                       // while 1234 stays whole.
                                                       return QStringLiteral("%1").arg(
                                                           x.EMPRESA, 3, 10, QLatin1Char('0'));
                                                   })},
            {.titulo = QStringLiteral("Situação"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.SITUACAO; }),
             .esticar = true},
        });
    }
    // For a changed set of rows: the reset makes the proxy rebuild its row mapping and the grid
    // drop its current position.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    // For one changed cell: unlike a reset, this leaves the current row in place. The row is one
    // of linhas_, not of the sorted grid.
    void redesenhar(int l, int coluna) {
        const QModelIndex celula = index(l, coluna);
        emit dataChanged(celula, celula);
    }

protected:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }

private:
    // No bounds check: l must be below contarLinhas().
    const LicitacaoEnvio& linha(int l) const { return linhas_[std::size_t(l)]; }
    // Belongs to the ListaLicitacoes that creates the model. Changes to it are not noticed here
    // until recarregar or redesenhar is called.
    const std::vector<LicitacaoEnvio>& linhas_;
};

ListaLicitacoes::ListaLicitacoes(OpcoesLista opcoes, QWidget* parent) : QWidget(parent) {
    modelo_ = new ModeloLicitacoes(linhas_, opcoes, this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    // Sorting compares the values under this role rather than the displayed text, which would put
    // 10 before 9.
    ordenado_->setSortRole(Qt::UserRole);
    grade_ = new QTableView(this);
    grade_->setModel(ordenado_);
    kavro::ui::configurarGrade(*grade_, *modelo_,
                               {.editavel = opcoes.envio == ColunaEnvio::Mes, .ordenavel = true});
    objeto_ = new QPlainTextEdit(this);
    objeto_->setReadOnly(true);
    objeto_->setMaximumHeight(80);

    edProcesso_ = new QLineEdit(this);
    cbModalidade_ = new QComboBox(this);
    edNumero_ = new QLineEdit(this);
    edNumero_->setValidator(new QIntValidator(0, 999999999, edNumero_));
    btPesquisar_ = new QPushButton(QStringLiteral("&Pesquisar"), this);
    // In a dialog, an auto-default button can be pressed by Enter typed in a field; this turns
    // that off.
    btPesquisar_->setAutoDefault(false);
    connect(btPesquisar_, &QPushButton::clicked, this, &ListaLicitacoes::pesquisar);

    auto* filtros = new QGridLayout;
    int coluna = 0;
    // Puts a title in row 0 and its field in row 1, then moves to the next grid column.
    auto filtro = [&](const QString& titulo, QWidget* campo) {
        filtros->addWidget(kavro::ui::rotulo(titulo, campo), 0, coluna);
        filtros->addWidget(campo, 1, coluna++);
    };
    filtro(QStringLiteral("Processo"), edProcesso_);
    // Without this option edAno_ stays null, so code that reads the year field has to test it
    // first.
    if (opcoes.filtroAno) {
        edAno_ = new QLineEdit(this);
        edAno_->setValidator(new QIntValidator(0, 9999, edAno_));
        edAno_->setMaximumWidth(70);
        filtro(QStringLiteral("Ano"), edAno_);
    }
    // Remembered because the optional year field shifts it: the modality is column 1 without the
    // year and 2 with it. This is the column that takes the spare width.
    const int colunaModalidade = coluna;
    filtro(QStringLiteral("Modalidade"), cbModalidade_);
    filtro(QStringLiteral("Número"), edNumero_);
    filtros->addWidget(btPesquisar_, 1, coluna++);
    if (opcoes.limpar) {
        btLimpar_ = new QPushButton(QStringLiteral("Limpar"), this);
        btLimpar_->setAutoDefault(false);
        connect(btLimpar_, &QPushButton::clicked, this, &ListaLicitacoes::limpar);
        filtros->addWidget(btLimpar_, 1, coluna++);
    }
    filtros->setColumnStretch(colunaModalidade, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(filtros);
    v->addWidget(grade_, 1);
    v->addWidget(new QLabel(QStringLiteral("Objeto"), this));
    v->addWidget(objeto_);

    // Must come after setModel, which gives the grid a new selection model; a connection made
    // earlier would watch the old one.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        mostrarObjeto();
        emit linhaAtualMudou();
    });
}

ListaLicitacoes::~ListaLicitacoes() = default;

void ListaLicitacoes::mostrar(std::vector<LicitacaoEnvio> todas) {
    todas_ = std::move(todas);
    cbModalidade_->clear();
    // The empty entry at index 0 means no modality chosen, and limpar relies on it being there.
    cbModalidade_->addItem(QString());
    cbModalidade_->addItems(modalidadesPresentes(todas_));
    // The process, year and number fields keep their text, so a new set is shown already filtered
    // by them.
    pesquisar();
}

void ListaLicitacoes::pesquisar() {
    const FiltroLicitacao f{.processo = edProcesso_->text(),
                            .ano = edAno_ ? edAno_->text() : QString(),
                            .modalidade = cbModalidade_->currentText(),
                            .numero = edNumero_->text()};
    linhas_.clear();
    for (const auto& l : todas_)
        if (atendeFiltro(l, f)) linhas_.push_back(l);
    modelo_->recarregar();
    // Selects the first row as sorted on screen, which need not be linhas_[0].
    if (!linhas_.empty()) grade_->setCurrentIndex(ordenado_->index(0, 0));
    // Needed when nothing matches: a model reset clears the current row without emitting
    // currentChanged, and the previous tender's object would stay on show.
    mostrarObjeto();
}

void ListaLicitacoes::limpar() {
    edProcesso_->clear();
    if (edAno_) edAno_->clear();
    cbModalidade_->setCurrentIndex(0);
    edNumero_->clear();
    pesquisar();
}

void ListaLicitacoes::envioGravado(int linha, const QString& enviotce) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return;
    LicitacaoEnvio& l = linhas_[std::size_t(linha)];
    l.ENVIOTCE = enviotce;
    // linhas_ holds copies, so the mark is also written to the full set, matched by NUMLIC;
    // otherwise the next search would bring the old value back.
    for (auto& t : todas_)
        if (t.NUMLIC == l.NUMLIC) t.ENVIOTCE = enviotce;
    modelo_->redesenhar(linha, Envio);
}

void ListaLicitacoes::envioRecusado(int linha) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return;
    // Only the copy on show is emptied. todas_ is left alone, so the next search shows the stored
    // mark again.
    linhas_[std::size_t(linha)].ENVIOTCE.clear();
    modelo_->redesenhar(linha, Envio);
}

// Expects an index of the grid's proxy model. With the grid sorted, its row 0 may be row 4 of
// linhas_; an invalid index gives -1.
int ListaLicitacoes::linhaDe(const QModelIndex& vista) const {
    const QModelIndex origem = ordenado_->mapToSource(vista);
    return origem.isValid() ? origem.row() : -1;
}

int ListaLicitacoes::linhaAtual() const {
    return linhaDe(grade_->currentIndex());
}

void ListaLicitacoes::mostrarObjeto() {
    const int l = linhaAtual();
    objeto_->setPlainText(l < 0 ? QString() : linhas_[std::size_t(l)].DISCR);
}

void montarJanelaDaLista(QDialog& janela, ListaLicitacoes* lista, const QString& dica) {
    auto* rotulo = new QLabel(dica, &janela);
    rotulo->setWordWrap(true);
    auto* btFechar = new QPushButton(QStringLiteral("&Fechar"), &janela);
    btFechar->setAutoDefault(false);
    QObject::connect(btFechar, &QPushButton::clicked, &janela, &QDialog::accept);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(rotulo, 1);
    rodape->addWidget(btFechar);
    // The dialog must not have a layout yet, as a widget accepts just one. Adding the list to it
    // also makes the list a child of the dialog.
    auto* v = new QVBoxLayout(&janela);
    v->addWidget(lista, 1);
    v->addLayout(rodape);
}

} // namespace kavro::licitacoes::ui
