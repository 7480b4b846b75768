/*
 * Runs the window of laws and acts: a sortable grid of acts, the publications of the current act
 * below it, and a search box above. Data flows from RegistroLeiAto into modelo_, then through the
 * proxy ordenado_ to the grid, so a grid row must be mapped to its source row before modelo_ is
 * asked about it. Edits wait in the two models until confirmar writes them together, while
 * deletions go to the database at once. After a change, recarregar reads everything again and
 * returns to the same act.
 */
#include "modules/cadastros/ui/frmleiato.h"

#include "modules/cadastros/leiato_diarias.h"
#include "modules/cadastros/leiato_edicao.h"
#include "modules/cadastros/ui/modeloleiato.h"
#include "modules/cadastros/ui/modelopublicacoes.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/db/dberror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/marcacaoenvio.h"
#include "shell/ui/tabulacao.h"
#include "shell/ui/tamanhonatela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// A small window that says what is going on while a long change runs.
class JanelaEspera {
public:
    // The work that follows blocks this thread, so pending events are processed once here to get
    // the window painted. User input is left out, or a waiting click could start another operation
    // in the middle of this one.
    JanelaEspera(QWidget* pai, const QString& texto)
        : janela_(pai, Qt::Dialog | Qt::FramelessWindowHint) {
        auto* l = new QVBoxLayout(&janela_);
        l->addWidget(new QLabel(texto, &janela_));
        janela_.setModal(true);
        janela_.show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Override cursors form a stack, so this must match the one set in the constructor. Being in
    // the destructor, it also runs when the work throws.
    ~JanelaEspera() { QApplication::restoreOverrideCursor(); }

private:
    QDialog janela_;
};

} // namespace

TFrmLeiAto::TFrmLeiAto(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("CADASTRO DE LEIS E ATOS"));
    kavro::ui::redimensionarNaTela(*this, {1240, 660});

    modelo_ = new ModeloLeiAto(this);
    auto conexao = dm_.Conexao();
    // The loaders are called long after the constructor has returned, so they capture conexao by
    // value; a reference to the local would dangle.
    publicacoes_ = new ModeloPublicacoes(
        [conexao](int ato) { return carregarPublicacoes(*conexao, ato); },
        [conexao](int codigo) { return localizarOrgaoOficial(*conexao, codigo); }, this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    // Sorting compares the values the model gives under UserRole instead of the displayed text.
    ordenado_->setSortRole(Qt::UserRole);

    auto* pesquisa = new QGroupBox(QStringLiteral("Pesquisa"), this);
    auto* gp = new QGridLayout(pesquisa);
    cbTipo_ = new QComboBox(pesquisa);
    cbEscopo_ = new QComboBox(pesquisa);
    cbCadastro_ = new QComboBox(pesquisa);
    edCodigo_ = new QLineEdit(pesquisa);
    edLeiAto_ = new QLineEdit(pesquisa);
    gp->addWidget(kavro::ui::rotulo(QStringLiteral("&Tipo"), cbTipo_, pesquisa), 0, 0);
    gp->addWidget(cbTipo_, 1, 0);
    gp->addWidget(kavro::ui::rotulo(QStringLiteral("Esc&opo"), cbEscopo_, pesquisa), 0, 1);
    gp->addWidget(cbEscopo_, 1, 1);
    gp->addWidget(kavro::ui::rotulo(QStringLiteral("KOLV Ca&dastro"), cbCadastro_, pesquisa), 0, 2);
    gp->addWidget(cbCadastro_, 1, 2);
    gp->addWidget(kavro::ui::rotulo(QStringLiteral("KOLV Códi&go"), edCodigo_, pesquisa), 0, 3);
    gp->addWidget(edCodigo_, 1, 3);
    gp->addWidget(kavro::ui::rotulo(QStringLiteral("KOLV &Lei/Ato"), edLeiAto_, pesquisa), 0, 4);
    gp->addWidget(edLeiAto_, 1, 4);
    auto* btPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pesquisa);
    gp->addWidget(btPesquisar, 1, 5);
    connect(btPesquisar, &QPushButton::clicked, this, &TFrmLeiAto::pesquisar);

    ckTodos_ = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos (Enviado TCE)"), this);
    // clicked is emitted for the user's action and not for setChecked, so marcarDesmarcarTodos can
    // put the box back without calling itself.
    connect(ckTodos_, &QCheckBox::clicked, this, &TFrmLeiAto::marcarDesmarcarTodos);

    grade_ = new QTableView(this);
    grade_->setModel(ordenado_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.ordenavel = true});
    grade_->sortByColumn(ModeloLeiAto::Codigo, Qt::AscendingOrder);
    connect(grade_, &QTableView::clicked, this, &TFrmLeiAto::cliqueNaGrade);
    // The selection model is created by setModel, so this connection has to come after it. Moving
    // by keyboard also changes the current row, which the clicked signal would miss.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { atoAtual(); });

    auto* caixaPub = new QGroupBox(QStringLiteral("Publicações"), this);
    auto* lp = new QVBoxLayout(caixaPub);
    gradePub_ = new QTableView(caixaPub);
    gradePub_->setModel(publicacoes_);
    kavro::ui::configurarGrade(*gradePub_, *publicacoes_, {.editavel = true});
    // Set after configurarGrade so that this choice prevails; a cell then opens for editing as
    // soon as it is reached.
    gradePub_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    lp->addWidget(gradePub_);
    auto* botoesPub = new QHBoxLayout;
    auto* btIncluirPub = new QPushButton(QStringLiteral("Incluir"), caixaPub);
    auto* btExcluirPub = new QPushButton(QStringLiteral("Excluir"), caixaPub);
    auto* btGravarPub = new QPushButton(QStringLiteral("Gravar"), caixaPub);
    botoesPub->addWidget(btIncluirPub);
    botoesPub->addWidget(btExcluirPub);
    botoesPub->addWidget(btGravarPub);
    botoesPub->addStretch();
    lp->addLayout(botoesPub);
    connect(btIncluirPub, &QPushButton::clicked, this, &TFrmLeiAto::incluirPublicacao);
    connect(btExcluirPub, &QPushButton::clicked, this, &TFrmLeiAto::excluirPublicacao);
    // The same slot as "Confirmar": it saves the pending acts too, not just the publications.
    connect(btGravarPub, &QPushButton::clicked, this, &TFrmLeiAto::confirmar);
    caixaPub->setMaximumHeight(200);

    auto* botoes = new QHBoxLayout;
    auto* btAtualizar = new QPushButton(QStringLiteral("Atualizar Dados"), this);
    auto* btConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* btExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    auto* btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    for (auto* b : {btAtualizar, btConfirmar, btCancelar, btExcluir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btFechar);
    connect(btAtualizar, &QPushButton::clicked, this, &TFrmLeiAto::atualizarDados);
    connect(btConfirmar, &QPushButton::clicked, this, &TFrmLeiAto::confirmar);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmLeiAto::cancelar);
    connect(btExcluir, &QPushButton::clicked, this, &TFrmLeiAto::excluir);
    connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(pesquisa);
    l->addWidget(ckTodos_);
    l->addWidget(grade_, 1);
    l->addWidget(caixaPub);
    l->addLayout(botoes);
}

TFrmLeiAto::~TFrmLeiAto() = default;

void TFrmLeiAto::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event each time the window is shown again, and the first load must not be
    // repeated then.
    if (aberto_) return;
    aberto_ = true;
    recarregar();
    // An empty list with nothing pending leads straight to the update from the source data, which
    // reloads by itself when it succeeds.
    if (modelo_->rowCount() == 0 && !modelo_->temAlteracoes()) atualizarDados();
}

void TFrmLeiAto::recarregar() {
    // The act on which the user stood stays current after the reload.
    std::optional<int> codigo;
    // Taken before the load, because the index refers to a position and the reload may put another
    // act there. The code identifies the act itself.
    if (const QModelIndex atual = grade_->currentIndex(); atual.isValid())
        codigo = modelo_->ato(ordenado_->mapToSource(atual).row()).CODIGO;
    try {
        // Read in full before the model is touched, so a failure here leaves the grid as it was.
        const RegistroLeiAto registro = RegistroLeiAto::carregar(*dm_.Conexao());
        modelo_->carregar(registro);
        atualizarCombos(registro);
        if (codigo) selecionarAto(*codigo);
        // Called explicitly because the current row may stay the same, in which case no signal
        // would refresh the publications.
        atoAtual();
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
    }
}

// Rebuilding the lists loses the user's choices, so they are noted first and looked up again. An
// option that no longer exists gives -1, which max turns into 0, the first entry. The registry box
// is matched by its data, not by its label.
void TFrmLeiAto::atualizarCombos(const RegistroLeiAto& registro) {
    const auto opcoes = ATUALIZA_COMBOS(registro);
    const QString tipo = cbTipo_->currentText(), escopo = cbEscopo_->currentText();
    const QVariant cadastro = cbCadastro_->currentData();
    cbTipo_->clear();
    cbTipo_->addItems(opcoes.tipos);
    cbEscopo_->clear();
    cbEscopo_->addItems(opcoes.escopos);
    cbCadastro_->clear();
    for (const auto& [rotulo, tb] : opcoes.cadastros)
        cbCadastro_->addItem(rotulo, tb);
    cbTipo_->setCurrentIndex(std::max(0, cbTipo_->findText(tipo)));
    cbEscopo_->setCurrentIndex(std::max(0, cbEscopo_->findText(escopo)));
    cbCadastro_->setCurrentIndex(std::max(0, cbCadastro_->findData(cadastro)));
}

bool TFrmLeiAto::atualizarDados() {
    ParametrosAtualizacao p;
    p.db = dm_.CadCli().GetDB();
    p.exercicio = dm_.CadCli().FExercicio;
    try {
        // Read before the waiting window opens, so a problem in this file ends the operation
        // before the database is changed.
        p.diarias = lerLeiDiarias(caminhoLeiDiarias(dm_.config().dataFolder()));
        // Declared inside the try block on purpose: it is destroyed before a catch block runs, so
        // error messages do not appear under the waiting window and cursor.
        JanelaEspera espera(this, QStringLiteral("Atualizando Dados..."));
        LeiAto_Atualiza(*dm_.Conexao(), p);
    } catch (const LeiDiariasError& e) {
        messages().show(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        return false;
    }
    recarregar();
    return true;
}

void TFrmLeiAto::pesquisar() {
    FiltroLeiAto f;
    f.TIPO_COD = codigoDaOpcao(cbTipo_->currentText(), 3);
    f.ESCOPO_COD = codigoDaOpcao(cbEscopo_->currentText(), 2);
    const QString tb = cbCadastro_->currentData().toString();
    // The option with data "T" leaves TB unset, so the filter gets no value for it.
    if (tb != QLatin1String("T")) f.TB = toCp1252(tb);
    f.KOLV_CODIGO = toCp1252(edCodigo_->text());
    f.KOLV_LEIATO = toCp1252(edLeiAto_->text());
    modelo_->filtrar(f);
    // The filter may have removed or moved the current act, so the publications are brought back
    // in line.
    atoAtual();
}

void TFrmLeiAto::marcarDesmarcarTodos(bool marcado) {
    if (!kavro::ui::confirmarMarcacaoEnvio()) {
        // The click has already flipped the box; a refusal has to flip it back so that it agrees
        // with the rows.
        ckTodos_->setChecked(!marcado);
        return;
    }
    JanelaEspera espera(this, QStringLiteral("Marcando/Desmarcando Registros."));
    modelo_->marcarEnviados(marcado);
}

// Searches in source order and maps the hit to the sorted view. If no row has the code, for
// instance just after that act was deleted, the current row is left alone.
void TFrmLeiAto::selecionarAto(int codigo) {
    for (int i = 0; i < modelo_->rowCount(); ++i)
        if (modelo_->ato(i).CODIGO == codigo) {
            grade_->setCurrentIndex(ordenado_->mapFromSource(modelo_->index(i, 1)));
            return;
        }
}

void TFrmLeiAto::cliqueNaGrade(const QModelIndex& indice) {
    // Sorting moves rows but not columns, so just the row is mapped: if source row 7 is shown
    // first, a click on view row 0 changes row 7.
    modelo_->alternar(ordenado_->mapToSource(indice).row(), indice.column());
}

void TFrmLeiAto::atoAtual() {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid()) {
        // With no current act the publications grid is told to show none, instead of keeping those
        // of the previous one.
        publicacoes_->mostrarAto(std::nullopt);
        return;
    }
    try {
        publicacoes_->mostrarAto(modelo_->ato(ordenado_->mapToSource(atual).row()).CODIGO);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
    }
}

bool TFrmLeiAto::confirmar() {
    AlteracoesLeiAto alt;
    alt.atos = modelo_->alteracoes();
    alt.publicacoes = publicacoes_->alteradas();
    // Every changed publication is checked before anything is written; the first refusal ends the
    // save with all edits still pending.
    for (const auto& p : alt.publicacoes)
        if (const auto recusa = recusaPublicacao(p)) {
            messages().show(MessageKind::Warning, *recusa, QStringLiteral("Aviso"));
            return false;
        }
    try {
        gravarLeiAto(*dm_.Conexao(), dm_.CadCli().GetDB(), alt);
    } catch (const db::DbError& e) {
        // Rolled back; the pending rows stay on screen so that nothing typed is lost.
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"));
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Salvo com sucesso!"));
    // What was pending is now stored, so the same steps as a cancel apply: drop the edits and read
    // the saved rows.
    cancelar();
    return true;
}

void TFrmLeiAto::cancelar() {
    // Both models drop their edits before the reload, so that what it shows is the stored state.
    modelo_->descartarAlteracoes();
    publicacoes_->descartar();
    recarregar();
}

bool TFrmLeiAto::excluir() {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid()) return false;
    // The code is copied before the question is asked, so the deletion acts on the row the user
    // had selected and does not depend on the index afterwards.
    const int codigo = modelo_->ato(ordenado_->mapToSource(atual).row()).CODIGO;
    if (!messages().ask(
            QStringLiteral("Confirma a Exclusão do Registro Selecionado e suas publicações?"),
            false, QStringLiteral("Excluir")))
        return false;
    try {
        excluirLeiAto(*dm_.Conexao(), codigo);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Registro Excluído com Sucesso"));
    // The deleted code is no longer found, so the reload settles on whichever row is then current
    // and shows its publications.
    recarregar();
    return true;
}

void TFrmLeiAto::incluirPublicacao() {
    const int linha = publicacoes_->incluir();
    // A negative result means that no row was added, so there is no cell to move to.
    if (linha < 0) return;
    gradePub_->setCurrentIndex(publicacoes_->index(linha, ModeloPublicacoes::CodOrgao));
}

bool TFrmLeiAto::excluirPublicacao() {
    const QModelIndex atual = gradePub_->currentIndex();
    if (!atual.isValid()) return false;
    const PublicacaoLeiAto p = publicacoes_->publicacao(atual.row());
    // Key 0 marks a row that was not stored yet, so removing it from the model is enough. A stored
    // one, say with key 42, is deleted at once through a change set holding just that key; other
    // pending edits are not written along with it.
    if (p.PK_PR_PUBLICACAO_ORGAO_OFICIAL != 0) {
        AlteracoesLeiAto alt;
        alt.publicacoesExcluidas = {p.PK_PR_PUBLICACAO_ORGAO_OFICIAL};
        try {
            gravarLeiAto(*dm_.Conexao(), dm_.CadCli().GetDB(), alt);
        } catch (const db::DbError& e) {
            apresentarErroBanco(textoDoErro(e));
            return false;
        }
    }
    // Reached only after the database accepted the deletion, or when none was needed, so a failed
    // one leaves the row on screen.
    publicacoes_->remover(atual.row());
    return true;
}

} // namespace kavro::cadastros::ui
