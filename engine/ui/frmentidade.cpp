/*
 * Shows the entities in a grid and edits the chosen one in tabbed fields. The fields are built
 * from a table of pages and kept in campos_ under their column names, which loading, saving and
 * validation all use. abrir loads cds_ and shows a row, alterar starts an edit, confirmar posts
 * the fields to the cache and then writes it to the database, and cancelar drops the edit and
 * loads again. atual_ is the index of the shown row, -1 for none, and while editando_ is set
 * moving in the grid does not change it.
 */
#include "engine/ui/frmentidade.h"

#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/modos.h"
#include "shell/util_documento.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <string>

namespace kavro::engine::ui {

// The grid of entities: odd record numbers on pale green, even ones white, text black.
class ModeloEntidades : public kavro::ui::ModeloTabela {
public:
    ModeloEntidades(const CdsEntidade& cds, QObject* pai) : ModeloTabela(pai), cds_(cds) {
        // linha counts from 0, so record 1 is row 0 and gets the green.
        auto cores = [](int linha, int papel) -> QVariant {
            if (papel == Qt::ForegroundRole) return QColor(Qt::black);
            if (papel == Qt::BackgroundRole)
                return linha % 2 == 0 ? QColor(0xEA, 0xF4, 0xEA) : QColor(Qt::white);
            return {};
        };
        declararColunas({{QStringLiteral("Entidade"),
                          [this](int l) { return QVariant(linha(l).EMPRESA); },
                          {},
                          Qt::AlignRight | Qt::AlignVCenter,
                          0,
                          false,
                          {},
                          {},
                          cores},
                         {QStringLiteral("Nome da Entidade"),
                          [this](int l) { return QVariant(linha(l).NOME); },
                          {},
                          {},
                          0,
                          true,
                          {},
                          {},
                          cores}});
    }
    // By the time this runs the rows in cds_ have already changed. The reset makes the view read
    // them again and drop its selection, so the caller must select a row afterwards.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

private:
    int contarLinhas() const override { return static_cast<int>(cds_.linhas().size()); }
    const Entidade& linha(int i) const { return cds_.linhas()[static_cast<size_t>(i)]; }
    // A reference to the form's own data set, not a copy: a reload shows here without passing any
    // rows.
    const CdsEntidade& cds_;
};

namespace {

// One field of a page. The column name is also its key in campos_, and a length of 0 sets no
// limit.
struct CampoPagina {
    const char* rotulo;
    const char* coluna;
    int tamanho;
};

struct Pagina {
    const char* titulo;
    std::vector<CampoPagina> campos;
};

// The six pages a responsible shares: name, CPF, RG, phone, address, parentage.
std::vector<CampoPagina> responsavel(const char* sufixo, bool mandato) {
    // Joins prefix and suffix: "CPF_" with "CONT" gives "CPF_CONT". CampoPagina keeps bare
    // pointers, so the strings must stay put; a deque does not move its elements when it grows at
    // the end, as a vector could.
    auto c = [sufixo](const char* prefixo) {
        static std::deque<std::string> nomes; // keeps the composed names where they are
        nomes.push_back(std::string(prefixo) + sufixo);
        return nomes.back().c_str();
    };
    std::vector<CampoPagina> r{{"Nome", c("NOME_"), 40},    {"CPF", c("CPF_"), 14},
                               {"RG", c("RG_"), 15},        {"Telefone", c("FONE_"), 13},
                               {"Endereço", c("END_"), 80}, {"Filiação", c("FILIACAO_"), 255}};
    if (mandato) {
        r.push_back({"Início Mandato", c("INIMANDATO_"), 4});
        r.push_back({"Fim Mandato", c("FIMMANDATO_"), 4});
    }
    return r;
}

const std::vector<Pagina>& paginasEntidade() {
    // Built on the first call and kept, so the composed names are added to their store just once.
    static const std::vector<Pagina> paginas{
        {"Dados Entidade",
         {{"Cód.", "EMPRESA", 0},
          {"Nome da Entidade", "NOME", 80},
          {"CNPJ", "CGC", 18},
          {"Endereço", "ENDERECO", 60},
          {"Bairro", "BAIRRO", 60},
          {"CEP", "CEP", 9},
          {"Telefone", "FONE", 15},
          {"FAX", "FAX", 15},
          {"Código da Entidade TCE", "CODAUDESP", 7}}},
        {"Dados Autoridade",
         {{"Nome", "NOME_AUTORID", 40},
          {"CPF", "CPF_AUTORID", 14},
          {"RG", "RG_AUTORID", 15},
          {"Endereço", "END_AUTORID", 80},
          {"Telefone", "FONE_AUTORID", 13},
          {"E-Mail", "EMAIL_AUTORID", 30},
          {"UF", "UF_AUTORID", 2},
          {"CEP", "CEP_AUTORID", 9},
          {"Bairro", "BAIRRO_AUTORID", 20},
          {"Cidade", "CIDADE_AUTORID", 40}}},
        {"Dados Contador", responsavel("CONT", true)},
        {"Dados Tesoureiro", responsavel("TESOU", true)},
        {"Autorizador de Despesa", responsavel("ORDENA", false)},
        {"Secretário de Finanças", responsavel("FINAN", false)},
    };
    return paginas;
}

// Has two uses: a column listed here gets the CPF mask when its field is built, and is checked
// when the focus leaves it.
const std::map<QString, QString>& mensagensCpf() {
    static const std::map<QString, QString> m{
        {QStringLiteral("CPF_AUTORID"), QStringLiteral("Campo CPF DA AUTORIDADE Inválido!")},
        {QStringLiteral("CPF_CONT"), QStringLiteral("Campo CPF DO CONTADOR Inválido!")},
        {QStringLiteral("CPF_TESOU"), QStringLiteral("Campo CPF DO TESOUREIRO Inválido!")},
        {QStringLiteral("CPF_ORDENA"),
         QStringLiteral("Campo CPF DO AUTORIZADOR DE DESPESA Inválido!")},
        {QStringLiteral("CPF_FINAN"),
         QStringLiteral("Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!")},
    };
    return m;
}

// Name of the property in which each field carries its column, so that sairCampo can find it from
// the widget alone.
const char* kColuna = "coluna";

// True for an empty text and also for "..-", which is what a blank CPF mask leaves.
bool semDigitos(const QString& texto) {
    return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

bool somenteLeitura(const QString& coluna) {
    return coluna == QLatin1String("EMPRESA") || coluna == QLatin1String("NOME");
}

} // namespace

TFrmEntidade::TFrmEntidade(TDM& dm, QWidget* parent) : QWidget(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Configurações da Entidade"));
    // Closing the window also destroys it, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    btAlterar_ = new QPushButton(QStringLiteral("Alterar"), this);
    btConfirmar_ = new QPushButton(QStringLiteral("&Confirmar"), this);
    btConfirmar_->setObjectName(QStringLiteral("BTNOK"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancela&r"), this);
    // Return moves between the fields here, so no button may take it as its own.
    for (auto* b : {btAlterar_, btConfirmar_, btCancelar_})
        b->setAutoDefault(false);
    connect(btAlterar_, &QPushButton::clicked, this, &TFrmEntidade::alterar);
    connect(btConfirmar_, &QPushButton::clicked, this, &TFrmEntidade::confirmar);
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmEntidade::cancelar);

    paginas_ = new QTabWidget(this);
    // One caption width for the whole window, so the fields do not jump between pages; each
    // field as wide as what it holds.
    int larguraRotulo = 0;
    // A first pass over every page, because the width must be known before the first caption is
    // placed.
    for (const auto& pagina : paginasEntidade())
        for (const auto& c : pagina.campos)
            larguraRotulo = std::max(
                larguraRotulo, fontMetrics().horizontalAdvance(QString::fromUtf8(c.rotulo)) + 8);
    for (const auto& pagina : paginasEntidade()) {
        auto* folha = new QWidget(paginas_);
        auto* f = new QFormLayout(folha);
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (const auto& c : pagina.campos) {
            auto* e = new QLineEdit(folha);
            const QString coluna = QString::fromLatin1(c.coluna);
            e->setProperty(kColuna, coluna);
            if (c.tamanho > 0) e->setMaxLength(c.tamanho);
            // The mask and the check on leaving go by the same map, so a column added there gets
            // both.
            if (mensagensCpf().count(coluna)) e->setInputMask(QStringLiteral("999.999.999-99"));
            // Long texts (addresses, parentage) scroll within a field of sixty characters.
            const int caracteres = std::clamp(c.tamanho > 0 ? c.tamanho : 6, 4, 60);
            // Allows three quarters of an M per character plus 16 pixels. UF, with length 2,
            // counts as 4 and gets 3 M widths; a parentage of 255 counts as 60 and gets 45; a
            // length of 0 counts as 6.
            e->setFixedWidth(
                e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * caracteres * 3 / 4 + 16);
            // Sends the field's focus and key events through eventFilter before the field sees
            // them.
            e->installEventFilter(this);
            // The key is the column name alone, so a column may appear on one page only.
            campos_[coluna] = e;
            auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), folha);
            rotulo->setMinimumWidth(larguraRotulo);
            rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            f->addRow(rotulo, e);
        }
        paginas_->addTab(folha, QString::fromUtf8(pagina.titulo));
    }
    // The court code and the name come from the suite: shown, never edited here.
    for (auto& [coluna, campo] : campos_)
        if (somenteLeitura(coluna)) campo->setReadOnly(true);
    // The state is typed in capitals.
    connect(campos_.at(QStringLiteral("UF_AUTORID")), &QLineEdit::textEdited, this,
            [this](const QString& t) {
                auto* e = campos_.at(QStringLiteral("UF_AUTORID"));
                // setText sends the cursor to the end, so its place is kept and put back;
                // otherwise typing in the middle would jump. It does not emit textEdited, so this
                // slot does not call itself.
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            });

    modelo_ = new ModeloEntidades(cds_, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_);
    grade_->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: #F7DE9C; selection-color: black; }"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(btAlterar_);
    topo->addStretch();
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btConfirmar_);
    rodape->addWidget(btCancelar_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(paginas_);
    l->addLayout(rodape);
    l->addWidget(grade_, 1);

    // Loaded before the connection below is made, so the first row is shown by selecionar itself.
    // The connection needs the selection model that setModel created.
    abrir();
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // During an edit the fields hold unsaved text that showing another row would
                // overwrite.
                if (!editando_) mostrar(i.row());
            });
}

void TFrmEntidade::abrir() {
    // Remembered first, so that a reload comes back to the same position.
    const int linha = atual_;
    try {
        cds_.abrir(*dm_.Conexao());
    } catch (const std::exception& e) {
        // A failed load is reported and the window still opens, with whatever rows cds_ then
        // holds.
        messages().show(MessageKind::Error, QString::fromStdString(e.what()),
                        QStringLiteral("Erro"));
    }
    modelo_->recarregar();
    // Must come before selecionar, which returns at once while an edit is on.
    modoEdicao(false);
    paginas_->setCurrentIndex(0);
    const int n = static_cast<int>(cds_.linhas().size());
    // If row 5 was shown and three rows are left, row 2 is selected. The empty case is apart
    // because clamp needs an upper bound no lower than 0.
    selecionar(n == 0 ? -1 : std::clamp(linha, 0, n - 1));
}

void TFrmEntidade::selecionar(int linha) {
    if (editando_) return; // the grid is locked while a row is edited
    if (linha >= 0) grade_->selectRow(linha);
    // Called directly because selectRow raises no signal when the row is already the current one,
    // and because -1 must blank the fields.
    mostrar(linha);
}

void TFrmEntidade::mostrar(int linha) {
    atual_ = linha;
    // Stands in when there is no row, so the same loop empties the fields.
    const Entidade vazia;
    const Entidade& e = linha >= 0 ? cds_.linhas()[static_cast<size_t>(linha)] : vazia;
    for (auto& [coluna, campo] : campos_) {
        if (coluna == QLatin1String("EMPRESA"))
            campo->setText(linha >= 0 ? QString::number(e.EMPRESA) : QString());
        else if (coluna == QLatin1String("NOME"))
            campo->setText(e.NOME);
        else {
            // A column that the row does not hold shows as empty text.
            auto it = e.campos.find(coluna);
            campo->setText(it != e.campos.end() ? it->second : QString());
        }
    }
}

void TFrmEntidade::modoEdicao(bool sim) {
    editando_ = sim;
    if (sim)
        kavro::ui::Modo_Edicao(*this);
    else
        kavro::ui::Modo_Consulta(*this);
    // The button has two roles, which cancelar tells apart by editando_; the caption follows them.
    btCancelar_->setText(sim ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
    // Set after the mode change, so that whatever it did to the buttons, the way out stays usable.
    btCancelar_->setEnabled(true);
}

void TFrmEntidade::alterar() {
    // Without a row there is nothing to edit, so atual_ is a valid index throughout an edit.
    if (editando_ || atual_ < 0) return;
    modoEdicao(true);
    paginas_->setCurrentIndex(0);
    // CGC is the first field that can be changed, since the two before it are read-only. Its page
    // is brought to the front first, as a field on a hidden page cannot take the focus.
    campos_.at(QStringLiteral("CGC"))->setFocus();
}

bool TFrmEntidade::confirmar() {
    if (!editando_) return false;
    std::map<QString, QString> editados;
    for (const char* c : colunasEntidade()) {
        // at() throws for a missing key, so every column of colunasEntidade() needs a field in
        // paginasEntidade().
        const QLineEdit* campo = campos_.at(QString::fromLatin1(c));
        // A masked CPF left blank is stored empty, not as its punctuation.
        editados[QString::fromLatin1(c)] =
            semDigitos(campo->text()) && !campo->inputMask().isEmpty() ? QString()
                                                                       : campo->text().trimmed();
    }
    // Changes the cache only; gravar below is what reaches the database.
    cds_.postar(atual_, editados);
    if (!cds_.gravar(*dm_.Conexao())) {
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"),
                        QStringLiteral("Erro"));
        return false; // still editing: the cache is kept for another attempt or "Cancelar"
    }
    modoEdicao(false);
    // Fills the fields again from cds_, now that leaving edit mode lets selecionar work.
    selecionar(atual_);
    return true;
}

void TFrmEntidade::cancelar() {
    // Outside an edit the same button reads "Fechar" and closes the window.
    if (!editando_) {
        close();
        return;
    }
    // The cache is dropped with the edit: kept, a later "Confirmar" of another row would send
    // the changes the clerk just gave up.
    editando_ = false;
    // Reads the rows from the database again and shows the same position.
    abrir();
}

void TFrmEntidade::sairCampo(QLineEdit* campo) {
    if (!campo || !editando_) return;
    const auto it = mensagensCpf().find(campo->property(kColuna).toString());
    // Fields other than the CPFs have no message and are not checked.
    if (it == mensagensCpf().end()) return;
    const QString texto = campo->text();
    // A blank CPF is accepted. A wrong one brings a warning, but the focus moves on and the text
    // stays.
    if (semDigitos(texto) || util::Valida_CPF(texto.toStdString())) return;
    messages().show(MessageKind::Warning, it->second, QStringLiteral("Atenção"));
}

bool TFrmEntidade::eventFilter(QObject* objeto, QEvent* evento) {
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::FocusOut) {
        // Another window taking the focus (the warning itself) is no leaving of the field.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // The event is not consumed, so the field still handles its own loss of focus.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) sairCampo(campo);
    } else if (campo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            focusNextChild();
            // True keeps the key from the field, which has already handed the focus on.
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

QLineEdit* TFrmEntidade::campo(const QString& coluna) const {
    // Answers null for a column without a field, where at() would throw.
    auto it = campos_.find(coluna);
    return it == campos_.end() ? nullptr : it->second;
}

} // namespace kavro::engine::ui
