/*
 * Edits an in-memory table of monthly portal rows and stores it whole. carregar fills linhas_ from
 * the XML store, mostrarGrade copies the rows into the grid, and mostrarCampos copies one row into
 * the fields of the second page. incluir and alterar open that page in one of two modes, marked by
 * incluindo_ or editando_, and salvar turns the fields back into a row. Those two flags and the
 * selected index atual_ are the state the methods share. The window closes only when neither flag
 * marks an open edit.
 */
#include "modules/contabil/ui/frmportaltransparencia.h"

#include "engine/xmlstore.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::contabil::ui {

namespace {

const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                              "Maio",     "Junho",     "Julho",    "Agosto",
                              "Setembro", "Outubro",   "Novembro", "Dezembro"};

// The stored month is two-digit text: "03" becomes 3 and reads entry 2, "Março". Text that is not
// a number converts to 0 and, like "13", is returned as it stands.
QString nomeMes(const QString& mm) {
    const int m = mm.toInt();
    return m >= 1 && m <= 12 ? QString::fromUtf8(kMeses[m - 1]) : mm;
}

} // namespace

TFrmPortalTransparencia::TFrmPortalTransparencia(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), contextoDb_(dm.CadCli().GetDB()) {
    setWindowTitle(QStringLiteral("  Dados Portal da Transparência"));
    paginas_ = new QTabWidget(this);

    grade_ = new QTableWidget(0, 5, paginas_);
    grade_->setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Ano"),
                                       QStringLiteral("Mês"), QStringLiteral("Publica Dados"),
                                       QStringLiteral("Link do Portal")});
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The signal's first argument is the new current row, or -1 when no cell is current; alterar
    // and excluir test for that before they index linhas_.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) { atual_ = linha; });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { alterar(); });
    paginas_->addTab(grade_, QStringLiteral("Visualizar"));

    auto* cadastro = new QWidget(paginas_);
    auto* form = new QFormLayout(cadastro);
    entidade_ = new QComboBox(cadastro);
    // The company code travels as the item's data and the padded text is for display: company 7 is
    // listed as "007 - " plus its name, while salvar and mostrarCampos work with the integer 7.
    for (auto c = dm_.Conexao()->query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
         c.next();)
        entidade_->addItem(QStringLiteral("%1 - %2")
                               .arg(c.integer(0), 3, 10, QLatin1Char('0'))
                               .arg(fromCp1252(c.text(1)).trimmed()),
                           static_cast<int>(c.integer(0)));
    ano_ = new QLineEdit(cadastro);
    ano_->setMaxLength(4);
    ano_->setInputMask(QStringLiteral("9999"));
    mes_ = new QComboBox(cadastro);
    for (const char* m : kMeses)
        mes_->addItem(QString::fromUtf8(m));
    publica_ = new QComboBox(cadastro);
    publica_->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    link_ = new QLineEdit(cadastro);
    link_->setMaxLength(250);
    form->addRow(QStringLiteral("Entidade"), entidade_);
    form->addRow(QStringLiteral("Ano"), ano_);
    form->addRow(QStringLiteral("Mês"), mes_);
    form->addRow(QStringLiteral("Publica Dados"), publica_);
    form->addRow(QStringLiteral("Link do Portal"), link_);
    paginas_->addTab(cadastro, QStringLiteral("Cadastro"));

    auto* botoes = new QHBoxLayout;
    // Takes a pointer to a method returning void. salvar returns bool, so its button is connected
    // through a lambda further down.
    auto botao = [&](const QString& texto, void (TFrmPortalTransparencia::*acao)()) {
        auto* b = new QPushButton(texto, this);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    };
    botao(QStringLiteral("Incluir"), &TFrmPortalTransparencia::incluir);
    botao(QStringLiteral("Alterar"), &TFrmPortalTransparencia::alterar);
    botao(QStringLiteral("Excluir"), &TFrmPortalTransparencia::excluir);
    auto* salvarBotao = new QPushButton(QStringLiteral("&Salvar"), this);
    connect(salvarBotao, &QPushButton::clicked, this, [this] { salvar(); });
    botoes->addWidget(salvarBotao);
    botao(QStringLiteral("Cancela&r"), &TFrmPortalTransparencia::cancelar);
    botoes->addStretch();
    botao(QStringLiteral("Sair (Esc)"), &TFrmPortalTransparencia::sair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas_, 1);
    layout->addLayout(botoes);
    resize(800, 500);

    // A table never saved is created empty at once: the file then knows the clerk was here.
    engine::XmlStore store(dm_.Conexao(), contextoDb_);
    const QString caminho = caminhoPortal(dm_.config().dataFolder());
    if (!store.XML_DB_EXISTE(caminho)) {
        std::vector<DadoPortal> vazia;
        store.SAVE_XML_DB(ConjuntoPortal(vazia), caminho);
    }
    // Comes last because it ends in mostrarGrade, which needs the grid built above.
    carregar();
}

// Also the way to drop unsaved edits: the rows are read again through a ConjuntoPortal bound to
// linhas_, and both edit flags are reset, so editando() turns false.
void TFrmPortalTransparencia::carregar() {
    linhas_.clear();
    ConjuntoPortal conjunto(linhas_);
    engine::XmlStore(dm_.Conexao(), contextoDb_)
        .LOAD_XML_DB(conjunto, caminhoPortal(dm_.config().dataFolder()));
    editando_ = -1;
    incluindo_ = false;
    mostrarGrade();
}

void TFrmPortalTransparencia::mostrarGrade() {
    grade_->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < grade_->rowCount(); ++i) {
        const DadoPortal& l = linhas_[std::size_t(i)];
        const QStringList valores{
            QStringLiteral("%1").arg(l.EMPRESA, 3, 10, QLatin1Char('0')), l.ANO, nomeMes(l.MES),
            l.PUBLICADADOS == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não"),
            l.LINKPORTAL};
        for (int c = 0; c < valores.size(); ++c)
            grade_->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    // Keeps the selection inside the table after rows come or go: index 3 with three rows left
    // becomes 2, -1 with rows present becomes 0, and an empty table gives -1, which makes alterar
    // and excluir do nothing.
    atual_ = linhas_.empty() ? -1 : std::min(std::max(atual_, 0), int(linhas_.size()) - 1);
    if (atual_ >= 0) grade_->setCurrentCell(atual_, 0);
}

void TFrmPortalTransparencia::mostrarCampos(const DadoPortal& l) {
    // findData gives -1 for a company that is not in the list; the first entry is shown then.
    const int e = entidade_->findData(l.EMPRESA);
    entidade_->setCurrentIndex(e >= 0 ? e : 0);
    ano_->setText(l.ANO);
    // Month "03" selects index 2. Empty text converts to 0 and would give -1, so the floor of 0
    // shows January instead.
    mes_->setCurrentIndex(std::max(0, l.MES.toInt() - 1));
    publica_->setCurrentIndex(l.PUBLICADADOS == QLatin1String("N") ? 1 : 0);
    link_->setText(l.LINKPORTAL);
}

void TFrmPortalTransparencia::selecionar(int linha) {
    atual_ = linha;
    grade_->setCurrentCell(linha, 0);
}

// Starts a row that stays outside linhas_ until salvar accepts it. The year is set after
// mostrarCampos, which would otherwise overwrite it with novo.ANO.
void TFrmPortalTransparencia::incluir() {
    DadoPortal novo;
    novo.DB = contextoDb_;
    novo.EMPRESA = dm_.CadCli().FEmpresa;
    novo.PUBLICADADOS = QStringLiteral("S");
    mostrarCampos(novo);
    ano_->setText(QString::fromStdString(dm_.CadCli().FExercicio));
    ano_->setEnabled(true);
    incluindo_ = true;
    editando_ = -1;
    paginas_->setCurrentIndex(1);
}

void TFrmPortalTransparencia::alterar() {
    if (atual_ < 0 || atual_ >= int(linhas_.size())) return;
    mostrarCampos(linhas_[std::size_t(atual_)]);
    // The year is locked while an existing row is edited; incluir unlocks it again.
    ano_->setEnabled(false);
    editando_ = atual_;
    incluindo_ = false;
    paginas_->setCurrentIndex(1);
}

void TFrmPortalTransparencia::excluir() {
    if (atual_ < 0 || atual_ >= int(linhas_.size())) return;
    if (!messages().ask(QStringLiteral("Deseja realmente excluir esse registro"), false)) return;
    // The shortened table goes to the store from here, without waiting for salvar; mostrarGrade
    // then puts the selection on a row that still exists.
    linhas_.erase(linhas_.begin() + atual_);
    gravarArmazem();
    mostrarGrade();
}

// With no edit open, the field part is skipped and linhas_ is simply stored again. With one open,
// the row is built in a copy, so a refusal by recusaPortal leaves linhas_, the fields and the edit
// mode as they were.
bool TFrmPortalTransparencia::salvar() {
    if (editando()) {
        // An edited row starts from its current values, so that DB, which has no field on the
        // page, carries over; a new row gets it from contextoDb_.
        DadoPortal l = incluindo_ ? DadoPortal{} : linhas_[std::size_t(editando_)];
        if (incluindo_) l.DB = contextoDb_;
        l.EMPRESA = entidade_->currentData().toInt();
        l.ANO = ano_->text().trimmed();
        // The combo index counts from 0 and the stored month from 1: March, index 2, becomes "03".
        l.MES = QStringLiteral("%1").arg(mes_->currentIndex() + 1, 2, 10, QLatin1Char('0'));
        l.PUBLICADADOS = publica_->currentIndex() == 1 ? QStringLiteral("N") : QStringLiteral("S");
        l.LINKPORTAL = link_->text().trimmed();
        if (const auto recusa = recusaPortal(l)) {
            messages().show(MessageKind::Warning, *recusa, QStringLiteral("Aviso"));
            return false;
        }
        if (incluindo_) {
            linhas_.push_back(l);
            atual_ = int(linhas_.size()) - 1;
        } else {
            linhas_[std::size_t(editando_)] = l;
        }
    }
    if (!gravarArmazem()) return false;
    editando_ = -1;
    incluindo_ = false;
    mostrarGrade();
    paginas_->setCurrentIndex(0);
    messages().show(MessageKind::Information, QStringLiteral("Dados Salvos com Sucesso"));
    return true;
}

bool TFrmPortalTransparencia::gravarArmazem() {
    return engine::XmlStore(dm_.Conexao(), contextoDb_)
        .SAVE_XML_DB(ConjuntoPortal(linhas_), caminhoPortal(dm_.config().dataFolder()));
}

// Answering no returns with the edit flags untouched, which is how sair learns that the window
// must stay open.
void TFrmPortalTransparencia::cancelar() {
    if (editando() &&
        !messages().ask(QStringLiteral("Deseja realmente cancelar a digitação sem salvar"), false))
        return;
    carregar();
    paginas_->setCurrentIndex(0);
}

void TFrmPortalTransparencia::sair() {
    if (editando()) cancelar();
    // The header routes reject(), and with it the Esc key, to this method; the qualified call
    // closes the dialog without coming back into sair.
    if (!editando()) QDialog::reject();
}

} // namespace kavro::contabil::ui
