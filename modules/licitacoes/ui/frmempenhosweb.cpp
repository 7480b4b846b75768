/*
 * Window of the daily generator: it gathers entity, dates, package type, folder and files into a
 * request, runs it and shows the outcome. Its three stacked pages are the request, the choice of
 * files and the SQL recorded by the last run. The engine does the checking and the writing,
 * reporting refusals as an exception whose message is shown as it is. The folder is read when the
 * window opens and stored when it closes.
 */
#include "modules/licitacoes/ui/frmempenhosweb.h"

#include "engine/sessaotdm.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/tabulacao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {
namespace {

// The layout names the engine looks up, in the same order as the captions below and the check
// boxes: index i means the same file in all three.
constexpr const char* kArquivos[3] = {"NumeroLicitacao", "Licitacao",
                                      "DadosComplementaresLicitacao"};
constexpr const char* kLegendas[3] = {"Cadastro de números de licitações",
                                      "Cadastros dos editais de licitações",
                                      "Dados complementares de licitações"};

// A status other than the first two reads as not generated.
QString legendaStatus(int status) {
    switch (status) {
    case kDiarioGerado:
        return QStringLiteral("Gerado com Sucesso");
    case kDiarioComErros:
        return QStringLiteral("Erros Encontrados");
    default:
        return QStringLiteral("Não Gerado");
    }
}

} // namespace

TFrmEmpenhosWeb::TFrmEmpenhosWeb(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Gerador Diário - SIM-AM"));
    resize(760, 520);
    // The wait window must exist before the engine, which receives it as its progress sink.
    aguarde_ = new kavro::ui::TFrmAguarde(this);
    g_ = std::make_unique<TDmEmpenhosWeb>(engine::sessaoDe(dm_), *aguarde_, messages());

    paginas_ = new QStackedWidget(this);
    // The order of adding fixes the page numbers: the buttons switch to 0 for the request and 1
    // for the files, and the SQL text is page 2.
    paginas_->addWidget(montarPaginaGerador());
    paginas_->addWidget(montarPaginaSelecao());
    sql_ = new QPlainTextEdit;
    sql_->setReadOnly(true);
    paginas_->addWidget(sql_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(paginas_);

    // The entities with a court code; the first one without stops the list, as in the monthly
    // generator.
    for (const auto& e : dm_.entidades().todas()) {
        if (e.codaudesp.empty()) {
            messages().show(MessageKind::Warning,
                            QStringLiteral("A entidade ") + fromCp1252(e.nome).trimmed() +
                                QStringLiteral(" não possui código do TCE informado em seu "
                                               "cadastro. \r Verifique em Parâmetros, Config. da "
                                               "Entidade!"),
                            QStringLiteral("Atenção"));
            break;
        }
        // The entity number travels as the item's data, and gerar reads it from there instead of
        // from the text.
        cbEnt_->addItem(QString::fromStdString(e.numero()) + QStringLiteral(" - ") +
                            fromCp1252(e.nome).trimmed().toUpper(),
                        e.empresa);
    }
    // A failure here leaves the folder field empty, and the window still opens.
    try {
        edPasta_->setText(pastaDiario(dm_.config().dataFolder()));
    } catch (...) {
        AppException(std::current_exception());
    }
}

TFrmEmpenhosWeb::~TFrmEmpenhosWeb() = default;

// Builds the request page and creates the fields the rest of the window uses. The constructor
// fills the entity list and the folder afterwards, so it must call this first.
QWidget* TFrmEmpenhosWeb::montarPaginaGerador() {
    auto* pagina = new QWidget;
    auto* banner = new QLabel(QStringLiteral("SIM-AM - MOVIMENTO DIÁRIO"));
    QFont f = banner->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    banner->setFont(f);
    banner->setAlignment(Qt::AlignCenter);

    cbEnt_ = new QComboBox;
    dtIni_ = new QDateEdit(QDate::currentDate());
    dtFim_ = new QDateEdit(QDate::currentDate());
    for (QDateEdit* d : {dtIni_, dtFim_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    edPasta_ = new QLineEdit;
    auto* btPasta = new QToolButton;
    btPasta->setText(QStringLiteral("..."));
    connect(btPasta, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QString(), edPasta_->text());
        // A cancelled dialog returns an empty name, and the folder already typed is then kept. A
        // chosen one gets a trailing separator.
        if (!d.isEmpty()) edPasta_->setText(QDir::toNativeSeparators(d) + QDir::separator());
    });
    cbPacote_ = new QComboBox;
    // gerar takes index 1 as the re-send, so the order of these two matters.
    cbPacote_->addItems({QStringLiteral("ENVIO NORMAL"), QStringLiteral("REENVIO DE LICITAÇÃO")});

    auto* g = new QGridLayout;
    g->addWidget(kavro::ui::rotulo(QStringLiteral("&Entidade"), cbEnt_), 0, 0, 1, 2);
    g->addWidget(cbEnt_, 1, 0, 1, 3);
    g->addWidget(kavro::ui::rotulo(QStringLiteral("Data &Inicial"), dtIni_), 2, 0);
    g->addWidget(kavro::ui::rotulo(QStringLiteral("Data &Final"), dtFim_), 2, 1);
    g->addWidget(kavro::ui::rotulo(QStringLiteral("&Tipo de Pacote Diário"), cbPacote_), 2, 2);
    g->addWidget(dtIni_, 3, 0);
    g->addWidget(dtFim_, 3, 1);
    g->addWidget(cbPacote_, 3, 2);
    g->addWidget(
        kavro::ui::rotulo(QStringLiteral("&Pasta onde os arquivos serão salvos"), edPasta_), 4, 0,
        1, 3);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(edPasta_, 1);
    linhaPasta->addWidget(btPasta);
    g->addLayout(linhaPasta, 5, 0, 1, 3);

    auto* btSelecionar = new QPushButton(QStringLiteral("Selecionar Arquivos"));
    btSelecionar->setAutoDefault(false);
    connect(btSelecionar, &QPushButton::clicked, this, [this] { paginas_->setCurrentIndex(1); });

    lbSituacao_ = new QLabel;
    lbSituacao_->setFrameShape(QFrame::StyledPanel);
    lbSituacao_->setMinimumHeight(40);
    auto* legenda = new QLabel(QStringLiteral("Legenda: Gerado com Sucesso · Erros Encontrados · "
                                              "Não Gerado"));

    auto* btGerar = new QPushButton(QStringLiteral("&Gerar Arquivos"));
    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"));
    btGerar->setAutoDefault(false);
    btCancelar->setAutoDefault(false);
    connect(btGerar, &QPushButton::clicked, this, [this] { gerar(); });
    // Closing, unlike rejecting, passes through closeEvent, where the folder is stored.
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::close);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btSelecionar);
    botoes->addStretch();
    botoes->addWidget(btGerar);
    botoes->addWidget(btCancelar);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(banner);
    v->addLayout(g);
    v->addWidget(new QLabel(QStringLiteral("Resultado")));
    v->addWidget(lbSituacao_);
    v->addWidget(legenda);
    v->addStretch();
    v->addLayout(botoes);
    return pagina;
}

// Builds the page of file boxes, all checked at first, so a run without a visit to this page asks
// for the three files.
QWidget* TFrmEmpenhosWeb::montarPaginaSelecao() {
    auto* pagina = new QWidget;
    auto* grupo = new QGroupBox(QStringLiteral("Selecione os arquivos a serem gerados"));
    ckModulo_ = new QCheckBox(QStringLiteral("MÓDULO LICITAÇÕES"));
    ckModulo_->setChecked(true);
    auto* gv = new QVBoxLayout(grupo);
    gv->addWidget(ckModulo_);
    for (int i = 0; i < 3; ++i) {
        caixas_[i] = new QCheckBox(QString::fromUtf8(kLegendas[i]));
        caixas_[i]->setChecked(true);
        gv->addWidget(caixas_[i]);
    }
    // The clicked signal comes only from the user, not from setChecked. The module box sets the
    // three file boxes, but changing one of them leaves the module box as it is.
    connect(ckModulo_, &QCheckBox::clicked, this, &TFrmEmpenhosWeb::marcarLicitacoes);
    auto* btFechar = new QPushButton(QStringLiteral("&Fechar seleção"));
    btFechar->setAutoDefault(false);
    connect(btFechar, &QPushButton::clicked, this, [this] { paginas_->setCurrentIndex(0); });
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(grupo);
    v->addStretch();
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(btFechar);
    v->addLayout(h);
    return pagina;
}

void TFrmEmpenhosWeb::marcarLicitacoes(bool marcar) {
    for (QCheckBox* c : caixas_)
        c->setChecked(marcar);
}

// Runs the request on the screen. True means the engine ran to its end, even when it left
// findings; false means a missing folder, a refusal or a failure.
bool TFrmEmpenhosWeb::gerar() {
    PedidoDiario pedido;
    // With no entity in the list the number is 0, and the engine's own lookup decides what to
    // answer.
    pedido.empresa = cbEnt_->currentIndex() < 0 ? 0 : cbEnt_->currentData().toInt();
    pedido.inicio = db::Date{dtIni_->date().year(), dtIni_->date().month(), dtIni_->date().day()};
    pedido.fim = db::Date{dtFim_->date().year(), dtFim_->date().month(), dtFim_->date().day()};
    pedido.reenvio = cbPacote_->currentIndex() == 1;
    pedido.pasta = edPasta_->text().trimmed();
    std::vector<std::string> arquivos;
    for (int i = 0; i < 3; ++i)
        if (caixas_[i]->isChecked()) arquivos.emplace_back(kArquivos[i]);
    // The list is set even when empty, because an absent one would mean all three files to the
    // engine.
    pedido.arquivos = arquivos;
    // With no box checked nothing will be written, so the folder is not demanded.
    if (pedido.pasta.isEmpty() && !arquivos.empty()) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Informe a pasta onde os arquivos serão salvos."));
        return false;
    }
    // Clears the previous outcome, so that a refused or failed run shows "Não Gerado" and not the
    // last success.
    resultado_ = {};
    // Blocks a second run while this one is going. Every exception below is caught, so the line
    // that enables the window again is reached.
    setEnabled(false);
    bool fim = false;
    try {
        resultado_ = g_->_Gerar(dm_.entidades(), pedido);
        fim = true;
    } catch (const DiarioRecusado& recusa) {
        messages().show(MessageKind::Warning, recusa.mensagem());
    } catch (...) {
        // The wait window goes away before the error is reported, so that it does not stay up
        // beside the message.
        aguarde_->destruir();
        AppException(std::current_exception());
    }
    aguarde_->destruir();
    setEnabled(true);
    // The recorded SQL is shown after a failed run too, when it is most useful.
    sql_->setPlainText(g_->sqlRegistrado());
    lbSituacao_->setText(legendaStatus(resultado_.STATUS) + QStringLiteral(" — ") +
                         resultado_.DESCRICAO);
    if (!fim) return false;
    messages().show(MessageKind::Warning,
                    resultado_.Errado
                        ? QStringLiteral("Arquivo gerado com erro! \rVerifique o relatório de Log "
                                         "de erros.")
                        : QStringLiteral("Arquivos gerados com sucesso."));
    return true;
}

void TFrmEmpenhosWeb::closeEvent(QCloseEvent* evento) {
    // The folder is kept for the next run.
    try {
        // An empty field does not overwrite the stored folder. A failed write is reported, and the
        // window closes all the same.
        if (!edPasta_->text().trimmed().isEmpty())
            gravarPastaDiario(dm_.config().dataFolder(), edPasta_->text().trimmed());
    } catch (...) {
        AppException(std::current_exception());
    }
    QDialog::closeEvent(evento);
}

} // namespace kavro::licitacoes::ui
