#include "modules/cadastros/ui/frmrespmodulo.h"

#include "modules/cadastros/orgaooficial_cadastro.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// The position is the stored code minus one: TIPORESP 2 is entry 1. The count 3 is repeated in the
// loop that fills the combo and in the range test in filtrar, so a new entry means changing both.
const char* const kTiposResponsavel[] = {"1 - Servidor do Quadro da Entidade ",
                                         "2 - Empresa Contratada ", "3 - Pessoa Física Contratada"};

} // namespace

// The default chooser keeps a reference to dm, as dm_ does, so the TDM must outlive the dialog.
TFrmRespModulo::TFrmRespModulo(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm),
      escolherFornecedor_([&dm](QWidget* p) { return escolherFornecedor(dm, p); }) {
    setWindowTitle(QStringLiteral("  RESPONSÁVEIS PELOS MÓDULOS"));
    resize(1000, 640);

    lsModulos_ = new QListWidget(this);
    lsModulos_->addItems(modulosResponsavel());
    edBuscaEntidade_ = new QLineEdit(this);
    edBuscaNome_ = new QLineEdit(this);
    grade_ = criarGrade(this, {QStringLiteral("IDPessoa"), QStringLiteral("Data de Início"),
                               QStringLiteral("Tipo do Responsável"),
                               QStringLiteral("Responsável Código"),
                               QStringLiteral("Nome do Responsável"),
                               QStringLiteral("Data da Baixa"), QStringLiteral("Motivo")});

    edCodigo_ = new QLineEdit(this);
    edEntidade_ = new QLineEdit(this);
    edResponsavel_ = new QLineEdit(this);
    lbNome_ = new QLabel(this);
    btResponsavel_ = new QPushButton(QStringLiteral("..."), this);
    btResponsavel_->setProperty(kavro::ui::kTag, 2); // the look-up serves the edit
    for (auto* busca : {edBuscaEntidade_, edBuscaNome_})
        busca->setProperty(kavro::ui::kTag, 55); // searching is for browsing
    cbTipo_ = new QComboBox(this);
    // The item data holds the code 1 to 3, so mostrar and doFormulario work by code and not by
    // position in the combo.
    for (int i = 0; i < 3; ++i)
        cbTipo_->addItem(QString::fromUtf8(kTiposResponsavel[i]), i + 1);
    edDtIni_ = new QLineEdit(this);
    edDtBaixa_ = new QLineEdit(this);
    // Under this mask an empty field still returns "//" from text(), so that is what lerData
    // receives for a blank date.
    for (auto* e : {edDtIni_, edDtBaixa_})
        e->setInputMask(QStringLiteral("99/99/9999"));
    edMotivo_ = new QLineEdit(this);

    auto* responsavel = new QHBoxLayout;
    responsavel->addWidget(edResponsavel_);
    responsavel->addWidget(btResponsavel_);
    responsavel->addWidget(lbNome_, 1);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código"), edCodigo_);
    f->addRow(QStringLiteral("Entidade TCE"), edEntidade_);
    f->addRow(QStringLiteral("Responsável"), responsavel);
    f->addRow(QStringLiteral("Tipo de Responsável pelo Módulo"), cbTipo_);
    f->addRow(QStringLiteral("Data de Início"), edDtIni_);
    f->addRow(QStringLiteral("Data da Baixa"), edDtBaixa_);
    f->addRow(QStringLiteral("Motivo da Baixa"), edMotivo_);

    barras_ = criarBarras(this);
    connect(btResponsavel_, &QPushButton::clicked, this, &TFrmRespModulo::pesquisarResponsavel);
    connect(edResponsavel_, &QLineEdit::editingFinished, this, &TFrmRespModulo::sairResponsavel);
    connect(edCodigo_, &QLineEdit::editingFinished, this, &TFrmRespModulo::sairCodigo);
    // A search belongs to the module it was typed for, so changing the module clears both boxes.
    // The blockers stop each clear() from running filtrar by itself; the single call at the end
    // does the work.
    connect(lsModulos_, &QListWidget::currentRowChanged, this, [this] {
        const QSignalBlocker a(edBuscaEntidade_), b(edBuscaNome_);
        edBuscaEntidade_->clear();
        edBuscaNome_->clear();
        filtrar();
    });
    connect(edBuscaEntidade_, &QLineEdit::textChanged, this, &TFrmRespModulo::filtrar);
    connect(edBuscaNome_, &QLineEdit::textChanged, this, &TFrmRespModulo::filtrar);
    // During an edit the form holds typed values, and showing another row would overwrite them.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!editando_) mostrar(linha);
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { alterar(); });

    auto* busca = new QFormLayout;
    busca->addRow(QStringLiteral("IDPessoa"), edBuscaEntidade_);
    busca->addRow(QStringLiteral("Nome do Responsável"), edBuscaNome_);
    auto* lista = new QVBoxLayout;
    lista->addWidget(new QLabel(QStringLiteral("Lista de Responsáveis do Módulo"), this));
    lista->addLayout(busca);
    lista->addWidget(grade_, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lsModulos_);
    meio->addLayout(lista, 3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barras_.linha);
    l->addLayout(meio, 1);
    l->addLayout(f);

    lsModulos_->setCurrentRow(0);
    carregar(std::nullopt, std::nullopt);
}

void TFrmRespModulo::definirPesquisa(Escolher fornecedor) {
    escolherFornecedor_ = std::move(fornecedor);
}

// Reads everything again, then looks for the row with the given pair of keys among those that pass
// the filter. If none matches, the first row chosen by filtrar stays current. An empty optional
// equals only another empty one, so passing two of them normally keeps the first row.
void TFrmRespModulo::carregar(std::optional<int> entidade, std::optional<int> codigoAMostrar) {
    try {
        todos_ = carregarResponsaveis(*dm_.Conexao());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        todos_.clear();
    }
    // Must precede selecionar: the grid's handler ignores row changes while editando_ is true, and
    // the form would stay on the first row. It also runs after a failed read, which leaves an
    // empty list in browse mode.
    modoEdicao(false);
    filtrar();
    for (int i = 0; i < static_cast<int>(mostrados_.size()); ++i)
        if (mostrados_[static_cast<size_t>(i)].IDPESSOA == entidade &&
            mostrados_[static_cast<size_t>(i)].CODIGO == codigoAMostrar)
            selecionar(i);
}

// The filter works on the rows read: what is typed is compared, never put into SQL.
void TFrmRespModulo::filtrar() {
    // Module numbers follow the order of the list: the third line, row 2, shows the rows with
    // TIPOMODULO 3.
    const int modulo = lsModulos_->currentRow() + 1;
    const QString entidade = edBuscaEntidade_->text().trimmed();
    const QString nome = edBuscaNome_->text().trimmed();
    mostrados_.clear();
    // The entity must match in full, so "1" does not find 12, while the name may match any part in
    // either case. An empty box does not restrict.
    for (const auto& r : todos_)
        if (r.TIPOMODULO == modulo && (entidade.isEmpty() || textoNumero(r.IDPESSOA) == entidade) &&
            (nome.isEmpty() || r.NOME.contains(nome, Qt::CaseInsensitive)))
            mostrados_.push_back(r);
    // Refilling moves the current cell, and each move would call mostrar through the grid's
    // signal. The form is therefore filled once, explicitly, at the end.
    const QSignalBlocker bloqueio(grade_);
    grade_->setRowCount(static_cast<int>(mostrados_.size()));
    for (int i = 0; i < static_cast<int>(mostrados_.size()); ++i) {
        const auto& r = mostrados_[static_cast<size_t>(i)];
        // A null code or one outside 1 to 3 gives a blank cell instead of an index beyond the
        // table.
        const QString tipo = r.TIPORESP && *r.TIPORESP >= 1 && *r.TIPORESP <= 3
                                 ? QString::fromUtf8(kTiposResponsavel[*r.TIPORESP - 1])
                                 : QString();
        const QString valores[] = {textoNumero(r.IDPESSOA),
                                   textoData(r.DATAINI),
                                   tipo,
                                   textoNumero(r.CODIF),
                                   r.NOME,
                                   textoData(r.DTBAIXA),
                                   r.MOTIVO};
        // The order and number of these values must match the seven headers given to criarGrade in
        // the constructor.
        for (int j = 0; j < 7; ++j)
            grade_->setItem(i, j, new QTableWidgetItem(valores[j]));
    }
    grade_->setCurrentCell(mostrados_.empty() ? -1 : 0, 0);
    mostrar(mostrados_.empty() ? -1 : 0);
}

void TFrmRespModulo::selecionar(int linha) {
    grade_->setCurrentCell(linha, 0);
}

// Returns the stored row under the grid's cursor, or null when inserting, even though the grid
// still has a current row. The pointer goes into mostrados_ and dies at the next filtrar or
// carregar.
const DadosResponsavelModulo* TFrmRespModulo::lido() const {
    const int i = grade_->currentRow();
    if (novo_ || i < 0 || i >= static_cast<int>(mostrados_.size())) return nullptr;
    return &mostrados_[static_cast<size_t>(i)];
}

// An index outside the list, such as -1, shows a default record and so blanks the form.
void TFrmRespModulo::mostrar(int indice) {
    const DadosResponsavelModulo vazio;
    const bool valido = indice >= 0 && indice < static_cast<int>(mostrados_.size());
    const DadosResponsavelModulo& r = valido ? mostrados_[static_cast<size_t>(indice)] : vazio;
    edCodigo_->setText(textoNumero(r.CODIGO));
    edEntidade_->setText(textoNumero(r.IDPESSOA));
    edResponsavel_->setText(textoNumero(r.CODIF));
    lbNome_->setText(r.NOME);
    cbTipo_->setCurrentIndex(r.TIPORESP ? cbTipo_->findData(*r.TIPORESP) : -1);
    edDtIni_->setText(textoData(r.DATAINI));
    edDtBaixa_->setText(textoData(r.DTBAIXA));
    edMotivo_->setText(r.MOTIVO);
}

void TFrmRespModulo::modoEdicao(bool sim) {
    editando_ = sim;
    modoCadastro(*this, barras_, sim);
}

void TFrmRespModulo::inserir() {
    int codigo = 0;
    // The code is fetched before any state changes, so a database error leaves the window browsing
    // as it was.
    try {
        codigo = proximoCodigoResponsavel(*dm_.Conexao());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        return;
    }
    novo_ = true;
    mostrar(-1);
    edCodigo_->setText(QString::number(codigo));
    modoEdicao(true);
    edEntidade_->setFocus();
}

bool TFrmRespModulo::alterar() {
    if (!lido()) return false;
    modoEdicao(true);
    edResponsavel_->setFocus();
    return true;
}

// Starts from a copy of the stored row so that what the form does not edit, such as TIPOMODULO,
// survives a change. A new row takes its module from the list.
DadosResponsavelModulo TFrmRespModulo::doFormulario() const {
    DadosResponsavelModulo r;
    if (const auto* l = lido()) r = *l;
    if (novo_) r.TIPOMODULO = lsModulos_->currentRow() + 1;
    r.CODIGO = lerNumero(edCodigo_);
    r.IDPESSOA = lerNumero(edEntidade_);
    r.CODIF = lerNumero(edResponsavel_);
    // Without the reset, a combo with nothing selected would keep the type copied from the stored
    // row.
    r.TIPORESP.reset();
    if (cbTipo_->currentIndex() >= 0) r.TIPORESP = cbTipo_->currentData().toInt();
    r.DATAINI = lerData(edDtIni_->text());
    r.DTBAIXA = lerData(edDtBaixa_->text());
    r.MOTIVO = edMotivo_->text().trimmed();
    return r;
}

void TFrmRespModulo::focar(CampoResponsavel campo) {
    switch (campo) {
    case CampoResponsavel::Codigo:
        edCodigo_->setFocus();
        break;
    case CampoResponsavel::Entidade:
        edEntidade_->setFocus();
        break;
    case CampoResponsavel::Responsavel:
        edResponsavel_->setFocus();
        break;
    case CampoResponsavel::Tipo:
        cbTipo_->setFocus();
        break;
    case CampoResponsavel::DataInicio:
        edDtIni_->setFocus();
        break;
    }
}

// Runs when the code field is left. The stored code goes along with the typed one, and is empty
// for a new row. On refusal the suggested code replaces the typed one and focus returns to the
// field.
bool TFrmRespModulo::sairCodigo() {
    if (!editando_) return true;
    try {
        const DadosResponsavelModulo* l = lido();
        if (const auto recusa =
                codigoEmUso(*dm_.Conexao(), doFormulario(), l ? l->CODIGO : std::nullopt)) {
            messages().show(MessageKind::Warning, recusa->mensagem, recusa->titulo);
            edCodigo_->setText(textoNumero(recusa->novoCodigo));
            edCodigo_->setFocus();
            return false;
        }
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        return false;
    }
    return true;
}

bool TFrmRespModulo::confirmar() {
    if (!editando_) return false;
    const DadosResponsavelModulo r = doFormulario();
    const DadosResponsavelModulo* l = lido();
    try {
        if (const auto recusa =
                recusaResponsavel(*dm_.Conexao(), r, l ? l->CODIGO : std::nullopt)) {
            messages().show(MessageKind::Warning, recusa->mensagem, recusa->titulo);
            if (recusa->novoCodigo) edCodigo_->setText(QString::number(*recusa->novoCodigo));
            focar(recusa->campo);
            return false;
        }
        // l is null for a new row and otherwise points to the row as it was read, so the old
        // values go along with the new.
        gravarResponsavel(*dm_.Conexao(), r, l);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"));
        return false; // the edit stays open for correction
    }
    // While novo_ stays true lido() returns null, and alterar and excluir would refuse every row.
    novo_ = false;
    carregar(r.IDPESSOA, r.CODIGO);
    return true;
}

void TFrmRespModulo::cancelar() {
    // The keys are copied out first because carregar rebuilds mostrados_ and leaves l dangling.
    // Giving up an insert has no keys, so the list returns to its first row.
    const DadosResponsavelModulo* l = lido();
    const auto entidade = l ? l->IDPESSOA : std::nullopt;
    const auto codigo = l ? l->CODIGO : std::nullopt;
    novo_ = false;
    carregar(entidade, codigo);
}

bool TFrmRespModulo::excluir() {
    const DadosResponsavelModulo* l = lido();
    if (editando_ || !l) return false;
    // l points into mostrados_, so the deletion has to finish before carregar rebuilds the list.
    if (!excluirSelecionado([&] { excluirResponsavel(*dm_.Conexao(), *l); })) return false;
    carregar(std::nullopt, std::nullopt);
    return true;
}

void TFrmRespModulo::sairResponsavel() {
    // Outside an edit nothing is checked; in one, a code that conferirFornecedor turns down opens
    // the chooser at once.
    if (editando_ && !conferirFornecedor(dm_, edResponsavel_, lbNome_,
                                         QStringLiteral("Responsável não existe!")))
        pesquisarResponsavel();
}

void TFrmRespModulo::pesquisarResponsavel() {
    if (!editando_) return;
    if (const auto e = escolherFornecedor_(this)) {
        // setText does not emit editingFinished, so sairResponsavel is not triggered here and the
        // name has to be set alongside the code. Choosing nothing leaves both untouched.
        edResponsavel_->setText(QString::number(e->codigo));
        lbNome_->setText(e->texto);
    }
}

void TFrmRespModulo::fechar() {
    accept();
}

// Esc gives an edit up; in browse mode it closes.
void TFrmRespModulo::reject() {
    // QDialog also sends the title bar's close button here, so during an edit that button cancels
    // the edit and the window stays open.
    if (editando_)
        cancelar();
    else
        QDialog::reject();
}

} // namespace kavro::cadastros::ui
