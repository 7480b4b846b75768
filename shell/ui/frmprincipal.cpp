#include "shell/ui/frmprincipal.h"

#include "shell/ui/aceleradores.h"
#include "shell/ui/frmblocodenotas.h"
#include "shell/ui/legenda.h"
#include "shell/ui/navegacao.h"
#include "shell/ui/tabulacao.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#ifndef KAVRO_VERSION
#define KAVRO_VERSION "0.0.0.0"
#endif

namespace kavro {
namespace {

void emDesenvolvimento(QWidget*) {
    messages().show(MessageKind::Information, QStringLiteral("Em Desenvolvimento!"));
}

// A declared button whose window has not been attached: it says so, never does nothing.
TFrmPrincipalKAVRO::Abrir versaoFutura(const char* janela) {
    const QString texto = QStringLiteral("A janela \"") + QString::fromUtf8(janela) +
                          QStringLiteral("\" virá em uma versão futura do KAVRO.");
    return [texto](QWidget*) { messages().show(MessageKind::Information, texto); };
}

QString chave(const QString& grupo, const QString& legenda) {
    return grupo + QChar(0x1f) + ui::legendaExibida(legenda);
}

QLabel* painelStatus(QStatusBar* barra, int largura) {
    auto* l = new QLabel;
    l->setMinimumWidth(largura);
    l->setFrameShape(QFrame::StyledPanel);
    barra->addPermanentWidget(l);
    return l;
}

} // namespace

QString TFrmPrincipalKAVRO::versao() {
    return QStringLiteral(KAVRO_VERSION);
}

TFrmPrincipalKAVRO::TFrmPrincipalKAVRO(TDM& dm, QWidget* parent) : QMainWindow(parent), dm_(dm) {
    definirTitulo();

    paginas_ = new QTabWidget;
    paginas_->addTab(montarPagina(barraSimAm_), QStringLiteral("SIM-AM"));
    paginas_->addTab(montarPagina(barraPca_), QStringLiteral("SIM-PCA"));

    paginas_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The central area beside the navigation: the background, or the one inner window.
    areaCentral_ = new QWidget;
    layoutCentral_ = new QVBoxLayout(areaCentral_);
    layoutCentral_->setContentsMargins(0, 0, 0, 0);
    fundo_ = montarFundo();
    layoutCentral_->addWidget(fundo_);

    // The side panels frame the navigation, the central area and the exit button below them.
    auto* central = new QWidget;
    auto* faixa = new QHBoxLayout(central);
    faixa_ = faixa;
    ladoEsquerdo_ = new QWidget;
    ladoDireito_ = new QWidget;
    // A panel takes at most its width and gives it up when the window narrows (a fixed width
    // would hold the window at its widest: from 1920 pixels it would not go back to 1366).
    // The panels take the room first; the middle, what they leave.
    for (QWidget* lado : {ladoEsquerdo_, ladoDireito_}) {
        lado->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        lado->hide();
    }
    auto* v = new QVBoxLayout;
    conteudo_ = v;
    faixa->addWidget(ladoEsquerdo_, 1000);
    faixa->addLayout(v, 1);
    faixa->addWidget(ladoDireito_, 1000);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(paginas_);
    corpo->addWidget(areaCentral_, 1);
    v->addLayout(corpo, 1);
    auto* rodape = new QHBoxLayout;
    auto* btSair = new QPushButton(QStringLiteral("Sair"));
    btSair->setMinimumWidth(120);
    connect(btSair, &QPushButton::clicked, this, &TFrmPrincipalKAVRO::sair);
    rodape->addWidget(btSair);
    rodape->addStretch();
    v->addLayout(rodape);
    setCentralWidget(central);

    // The generator group comes first, so it is the open one at start.
    declararBotoes();

    cliente_ = painelStatus(statusBar(), 320);
    exercicio_ = painelStatus(statusBar(), 110);
    versao_ = painelStatus(statusBar(), 130);
    relogio_ = painelStatus(statusBar(), 80);
    preencherStatus();
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] {
        relogio_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    timer_->start(1000);

    resize(1200, 700);
}

TFrmPrincipalKAVRO::~TFrmPrincipalKAVRO() {
    // The inner window dies with the frame, after the background: it must not call back.
    if (interna_) interna_->disconnect(this);
}

int TFrmPrincipalKAVRO::larguraPainelLateral(int larguraJanela) {
    return larguraJanela > kLarguraUtil ? (larguraJanela - kLarguraUtil) / 2 : 0;
}

void TFrmPrincipalKAVRO::resizeEvent(QResizeEvent* e) {
    ajustarPaineis();
    QMainWindow::resizeEvent(e);
}

void TFrmPrincipalKAVRO::ajustarPaineis(int larguraInterna) {
    // The panels give way to an inner window wider than the band: they never make the main
    // window grow (which would widen them again, and so on).
    // Measured on the widgets themselves: the layouts' own figures lag behind a window just
    // opened until the next event loop, after the main window has already grown.
    const int corpo = paginas_->minimumSizeHint().width() +
                      std::max(areaCentral_->minimumSizeHint().width(), larguraInterna) +
                      conteudo_->spacing();
    const QMargins m = faixa_->contentsMargins();
    const int livre = width() - m.left() - m.right() - 2 * faixa_->spacing() -
                      std::max(conteudo_->minimumSize().width(), corpo);
    const int lado = std::min(larguraPainelLateral(width()), std::max(0, livre / 2));
    for (QWidget* painel : {ladoEsquerdo_, ladoDireito_}) {
        painel->setMaximumWidth(lado);
        painel->setVisible(lado > 0);
    }
}

void TFrmPrincipalKAVRO::definirTitulo() {
    const QString marca = QCoreApplication::applicationDirPath() + "/kavro2019.exe";
    const QFileInfo f(marca);
    if (f.exists()) {
        setWindowTitle(QStringLiteral("KOLV 8.0 - MÓDULO KAVRO - Atualizado dia ") +
                       f.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + "   " +
                       QStringLiteral("Versão : ") + versao());
    } else {
        const QString t = QGuiApplication::applicationDisplayName();
        setWindowTitle(t.isEmpty() ? QStringLiteral("KAVRO 2024") : t);
    }
}

QWidget* TFrmPrincipalKAVRO::montarPagina(QToolBox*& barra) {
    auto* pagina = new QWidget;
    auto* h = new QHBoxLayout(pagina);
    barra = new QToolBox;
    barra->setFixedWidth(230);
    h->addWidget(barra);
    return pagina;
}

QWidget* TFrmPrincipalKAVRO::montarFundo() {
    // The background shown while no inner window is open.
    auto* fundo = new QLabel(QStringLiteral("KAVRO\nSIM-AM"));
    fundo->setAlignment(Qt::AlignCenter);
    QFont f = fundo->font();
    f.setPointSize(36);
    f.setBold(true);
    fundo->setFont(f);
    fundo->setStyleSheet(QStringLiteral(
        "QLabel { color: rgba(255,255,255,200); background: qlineargradient(x1:0, y1:0, x2:1, "
        "y2:1, stop:0 #1f4e79, stop:1 #6fa8dc); border-radius: 6px; }"));
    return fundo;
}

TFrmPrincipalKAVRO::Abrir TFrmPrincipalKAVRO::abrirInterna(std::function<QWidget*()> criar) {
    return [this, criar = std::move(criar)](QWidget*) {
        try {
            abrirJanelaInterna(criar());
        } catch (...) {
            AppException(std::current_exception());
        }
    };
}

void TFrmPrincipalKAVRO::abrirJanelaInterna(QWidget* janela) {
    if (!janela) return;
    // No repainting in between, so the background does not flash between two windows.
    areaCentral_->setUpdatesEnabled(false);
    fundo_->hide();
    if (interna_) {
        QWidget* anterior = interna_;
        interna_ = nullptr;
        anterior->disconnect(this);
        anterior->close();
        anterior->deleteLater();
        layoutCentral_->removeWidget(anterior);
        anterior->hide();
    }
    janela->setParent(areaCentral_, Qt::Widget);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    layoutCentral_->addWidget(janela);
    interna_ = janela;
    // Only the current window stays connected: its end brings the background back.
    connect(janela, &QObject::destroyed, this, [this] {
        interna_ = nullptr;
        fundo_->show();
        ajustarPaineis();
    });
    // Before it shows (showing lays the main window out at once): the panels make room for a
    // wide window first. Hidden, it takes no room in the layouts yet, so it is measured itself.
    const QMargins mc = layoutCentral_->contentsMargins();
    ajustarPaineis(janela->minimumSizeHint().width() + mc.left() + mc.right());
    janela->show();
    ui::ordenarTabulacao(*janela);
    ui::completarAceleradores(*janela);
    janela->setFocus();
    areaCentral_->setUpdatesEnabled(true);
}

QToolButton* TFrmPrincipalKAVRO::adicionarBotao(const QString& grupo, const QString& legenda,
                                                Abrir abrir) {
    return adicionar(barraSimAm_, gruposSimAm_, grupo, legenda, std::move(abrir));
}

QToolButton* TFrmPrincipalKAVRO::adicionarBotaoPca(const QString& grupo, const QString& legenda,
                                                   Abrir abrir) {
    return adicionar(barraPca_, gruposPca_, grupo, legenda, std::move(abrir));
}

void TFrmPrincipalKAVRO::declararBotoes() {
    for (const auto& [barra, grupos, tabela] :
         {std::tuple{barraSimAm_, &gruposSimAm_, ui::navegacaoSimAm()},
          std::tuple{barraPca_, &gruposPca_, ui::navegacaoSimPca()}}) {
        for (const ui::BotaoNavegacao& b : tabela) {
            const QString grupo = QString::fromUtf8(b.grupo);
            if (!b.legenda) {
                criarBotao(barra, *grupos, grupo, QString(), nullptr);
                continue;
            }
            QToolButton* botao = criarBotao(barra, *grupos, grupo, QString::fromUtf8(b.legenda),
                                            versaoFutura(b.janela));
            botao->setToolTip(QString::fromUtf8(b.dica));
            if (b.oculto) botao->hide();
        }
    }
    adicionarBotaoPca(QStringLiteral("Gerador TXT"), QStringLiteral("Gerador TXT"),
                      emDesenvolvimento);
    adicionarBotaoPca(QStringLiteral("Gerador TXT"), QStringLiteral("Log de Erros"),
                      emDesenvolvimento);
    adicionarBotao(QStringLiteral("Configurações"), QStringLiteral("Bloco de Notas  "),
                   [this](QWidget* parent) {
                       ui::TFrmBlocoDeNotas janela(dm_.ini(), parent);
                       janela.exec();
                   });
}

QToolButton* TFrmPrincipalKAVRO::adicionar(QToolBox* barra, std::map<QString, QVBoxLayout*>& grupos,
                                           const QString& grupo, const QString& legenda,
                                           Abrir abrir) {
    if (!legenda.isNull()) {
        const auto it = botoes_.find({barra, chave(grupo, legenda)});
        if (it != botoes_.end()) {
            if (abrir) *it->second.abrir = std::move(abrir);
            return it->second.botao;
        }
    }
    return criarBotao(barra, grupos, grupo, legenda, std::move(abrir));
}

QToolButton* TFrmPrincipalKAVRO::criarBotao(QToolBox* barra,
                                            std::map<QString, QVBoxLayout*>& grupos,
                                            const QString& grupo, const QString& legenda,
                                            Abrir abrir) {
    auto it = grupos.find(grupo);
    if (it == grupos.end()) {
        auto* folha = new QWidget;
        auto* v = new QVBoxLayout(folha);
        v->setAlignment(Qt::AlignTop);
        barra->addItem(folha, grupo);
        it = grupos.emplace(grupo, v).first;
    }
    if (legenda.isNull()) return nullptr;
    auto* b = new QToolButton;
    b->setText(ui::legendaExibida(legenda));
    b->setProperty(ui::kLegenda, legenda);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(40);
    it->second->addWidget(b);
    auto acao = std::make_shared<Abrir>(std::move(abrir));
    botoes_[{barra, chave(grupo, legenda)}] = {b, acao};
    connect(b, &QToolButton::clicked, this, [this, acao] {
        if (*acao) (*acao)(this);
    });
    return b;
}

void TFrmPrincipalKAVRO::preencherStatus() {
    const TCadCli& c = dm_.CadCli();
    cliente_->setText(fromCp1252(c.FCLNT1));
    exercicio_->setText(QStringLiteral("EXERC:") + fromCp1252(c.FExercicio));
    versao_->setText(QStringLiteral("VRS: ") + versao());
    relogio_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void TFrmPrincipalKAVRO::sair() {
    if (interna_ && !interna_->isHidden()) {
        interna_->close(); // frees it (WA_DeleteOnClose); the background comes back then
        return;
    }
    if (messages().ask(QStringLiteral("Deseja sair do Sistema?"), false, QStringLiteral("Atenção")))
        close();
}

} // namespace kavro
