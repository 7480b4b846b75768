#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"

#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tabulacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace kavro::licitacoes::ui {

class ModeloEnvio : public kavro::ui::ModeloTabela {
public:
    ModeloEnvio(std::vector<LicitacaoEnvio>& linhas,
                std::function<bool(int, const QString&)> gravar, QObject* parent)
        : ModeloTabela(parent), linhas_(linhas) {
        auto texto = [this](auto campo) {
            return [this, campo](int l) -> QVariant { return campo(linha(l)); };
        };
        declararColunas({
            {QStringLiteral("Processo"), texto([](const LicitacaoEnvio& x) { return x.PROCLIC; })},
            {.titulo = QStringLiteral("Nº Licitação"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.NUMLIC; }),
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter},
            {.titulo = QStringLiteral("Número"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.NUMPRO; }),
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter},
            {.titulo = QStringLiteral("Ano"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.ANO; }),
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter},
            {.titulo = QStringLiteral("Modalidade"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.MODALIDADE; }),
             .largura = 210},
            {.titulo = QStringLiteral("Mês Envio"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.ENVIOTCE; }),
             .alinhamento = Qt::AlignCenter,
             .largura = 80,
             .gravar = [gravar](int l, const QVariant& v) { return gravar(l, v.toString()); }},
            {QStringLiteral("Data Edital"), texto([](const LicitacaoEnvio& x) {
                 return x.DATAE ? QString::fromStdString(x.DATAE->toText()) : QString();
             })},
            {.titulo = QStringLiteral("Entidade"), .valor = texto([](const LicitacaoEnvio& x) {
                                                       return QStringLiteral("%1").arg(
                                                           x.EMPRESA, 3, 10, QLatin1Char('0'));
                                                   })},
            {.titulo = QStringLiteral("Situação"),
             .valor = texto([](const LicitacaoEnvio& x) { return x.SITUACAO; }),
             .esticar = true},
        });
    }
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

protected:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }

private:
    const LicitacaoEnvio& linha(int l) const { return linhas_[std::size_t(l)]; }
    std::vector<LicitacaoEnvio>& linhas_;
};

TFrmLicitacaoEnvioMes::TFrmLicitacaoEnvioMes(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL"));
    resize(1000, 600);

    modelo_ = new ModeloEnvio(
        linhas_, [this](int l, const QString& m) { return definirMes(l, m); }, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true, .ordenavel = true});
    objeto_ = new QPlainTextEdit(this);
    objeto_->setReadOnly(true);
    objeto_->setMaximumHeight(90);

    edProcesso_ = new QLineEdit(this);
    cbModalidade_ = new QComboBox(this);
    edNumero_ = new QLineEdit(this);
    edNumero_->setValidator(new QIntValidator(0, 999999999, edNumero_));
    auto* btPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btPesquisar->setAutoDefault(false);
    connect(btPesquisar, &QPushButton::clicked, this, &TFrmLicitacaoEnvioMes::pesquisar);

    auto* filtros = new QGridLayout;
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("Processo"), edProcesso_), 0, 0);
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("Modalidade"), cbModalidade_), 0, 1);
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("Número"), edNumero_), 0, 2);
    filtros->addWidget(edProcesso_, 1, 0);
    filtros->addWidget(cbModalidade_, 1, 1);
    filtros->addWidget(edNumero_, 1, 2);
    filtros->addWidget(btPesquisar, 1, 3);
    filtros->setColumnStretch(1, 1);

    auto* dica = new QLabel(
        QStringLiteral("Digite no campo \"Mês Envio\" o mês (1 a 12) em que a licitação será "
                       "enviada ao TCE; deixe-o vazio para enviá-la no mês do edital."),
        this);
    dica->setWordWrap(true);
    auto* btFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btFechar->setAutoDefault(false);
    connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(dica, 1);
    rodape->addWidget(btFechar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(filtros);
    v->addWidget(grade_, 1);
    v->addWidget(new QLabel(QStringLiteral("Objeto"), this));
    v->addWidget(objeto_);
    v->addLayout(rodape);

    carregar();
    connect(grade_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmLicitacaoEnvioMes::mostrarObjeto);
}

TFrmLicitacaoEnvioMes::~TFrmLicitacaoEnvioMes() = default;

void TFrmLicitacaoEnvioMes::carregar() {
    try {
        todas_ = lerLicitacoesEnvio(*dm_.Conexao(), false);
    } catch (...) {
        todas_.clear();
        AppException(std::current_exception());
    }
    std::set<QString> nomes;
    for (const auto& l : todas_)
        if (!l.MODALIDADE.isEmpty()) nomes.insert(l.MODALIDADE);
    cbModalidade_->clear();
    cbModalidade_->addItem(QString());
    for (const auto& n : nomes)
        cbModalidade_->addItem(n);
    pesquisar();
}

void TFrmLicitacaoEnvioMes::pesquisar() {
    const QString processo = edProcesso_->text().trimmed();
    const QString modalidade = cbModalidade_->currentText();
    const QString numero = edNumero_->text().trimmed();
    linhas_.clear();
    for (const auto& l : todas_) {
        if (!processo.isEmpty() && !l.PROCLIC.startsWith(processo, Qt::CaseInsensitive)) continue;
        if (!modalidade.isEmpty() && l.MODALIDADE != modalidade) continue;
        if (!numero.isEmpty() && QString::number(l.NUMPRO) != numero) continue;
        linhas_.push_back(l);
    }
    modelo_->recarregar();
    if (!linhas_.empty()) grade_->setCurrentIndex(grade_->model()->index(0, 0));
    mostrarObjeto();
}

void TFrmLicitacaoEnvioMes::mostrarObjeto() {
    const QModelIndex atual = grade_->currentIndex();
    objeto_->clear();
    if (!atual.isValid()) return;
    // The grid may be sorted: the row is found through its tender number.
    const int numlic = grade_->model()->index(atual.row(), 1).data().toInt();
    for (const auto& l : linhas_)
        if (l.NUMLIC == numlic) objeto_->setPlainText(l.DISCR);
}

bool TFrmLicitacaoEnvioMes::definirMes(int linha, const QString& mes) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return false;
    LicitacaoEnvio& l = linhas_[std::size_t(linha)];
    const auto valido = mesEnvio(mes);
    if (!valido) {
        messages().show(MessageKind::Warning, kMesInvalido, QStringLiteral("Aviso"));
        l.ENVIOTCE.clear();
        const QModelIndex celula = modelo_->index(linha, 5);
        emit modelo_->dataChanged(celula, celula);
        return false;
    }
    try {
        gravarMesEnvio(*dm_.Conexao(), l.NUMLIC, *valido);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    l.ENVIOTCE = *valido;
    for (auto& t : todas_)
        if (t.NUMLIC == l.NUMLIC) t.ENVIOTCE = *valido;
    return true;
}

} // namespace kavro::licitacoes::ui
