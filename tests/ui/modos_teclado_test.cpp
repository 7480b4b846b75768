// The browse and edit states of data-entry windows, and their keyboard use: tab order in
// reading order and a caption accelerator for each field.

#include "shell/ui/aceleradores.h"
#include "shell/ui/modos.h"
#include "shell/ui/tabulacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kavro::ui;

namespace {

struct Janela : ::testing::Test {
    QWidget janela;
    QLineEdit* campo = new QLineEdit(&janela);
    QLineEdit* pesquisa = new QLineEdit(&janela);           // tag 55
    QPlainTextEdit* intocado = new QPlainTextEdit(&janela); // tag 99
    QComboBox* lista = new QComboBox(&janela);
    QCheckBox* marca = new QCheckBox(&janela);
    QPushButton* ok = new QPushButton(&janela);
    QPushButton* incluir = new QPushButton(&janela);
    QPushButton* invertido = new QPushButton(&janela); // tag 2
    QTableView* grade = new QTableView(&janela);
    QTableView* gradeDeEdicao = new QTableView(&janela); // tag 2

    void SetUp() override {
        pesquisa->setProperty(kTag, 55);
        intocado->setProperty(kTag, 99);
        invertido->setProperty(kTag, 2);
        gradeDeEdicao->setProperty(kTag, 2);
        ok->setObjectName(QStringLiteral("btnOk"));
        intocado->setEnabled(false);
    }
    static QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }
};

TEST_F(Janela, ConsultaEEdicaoAlternamCadaControleComoOsCadastrosDaSuite) {
    const QColor cinza(0xE8, 0xE8, 0xE8), creme(0xEF, 0xEF, 0xE6);
    struct Estado {
        bool campo, pesquisa, lista, marca, ok, incluir, invertido, grade, gradeDeEdicao;
    };
    auto estado = [&] {
        return Estado{campo->isEnabled(),     pesquisa->isEnabled(), lista->isEnabled(),
                      marca->isEnabled(),     ok->isEnabled(),       incluir->isEnabled(),
                      invertido->isEnabled(), grade->isEnabled(),    gradeDeEdicao->isEnabled()};
    };
    Modo_Consulta(janela);
    Estado c = estado();
    EXPECT_FALSE(c.campo);
    EXPECT_TRUE(c.pesquisa);
    EXPECT_FALSE(c.lista);
    EXPECT_FALSE(c.marca);
    EXPECT_FALSE(c.ok) << "the confirm button waits for an edit";
    EXPECT_TRUE(c.incluir);
    EXPECT_FALSE(c.invertido);
    EXPECT_TRUE(c.grade);
    EXPECT_FALSE(c.gradeDeEdicao);
    EXPECT_EQ(fundo(campo), cinza);
    EXPECT_EQ(fundo(pesquisa), QColor(Qt::white));
    EXPECT_EQ(fundo(grade), creme);
    EXPECT_FALSE(intocado->isEnabled()); // tag 99 is left as it was
    // The record shown while browsing reads as it does while editing, not greyed out.
    for (QWidget* w : std::initializer_list<QWidget*>{campo, lista, marca})
        for (auto papel : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            EXPECT_EQ(w->palette().color(QPalette::Disabled, papel),
                      w->palette().color(QPalette::Active, papel))
                << w->metaObject()->className() << " role " << papel;

    Modo_Edicao(janela);
    Estado e = estado();
    EXPECT_TRUE(e.campo);
    EXPECT_FALSE(e.pesquisa);
    EXPECT_TRUE(e.lista);
    EXPECT_TRUE(e.marca);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.incluir);
    EXPECT_TRUE(e.invertido);
    EXPECT_FALSE(e.grade);
    EXPECT_TRUE(e.gradeDeEdicao);
    EXPECT_EQ(fundo(campo), QColor(Qt::white));
    EXPECT_EQ(fundo(pesquisa), cinza);
    EXPECT_EQ(fundo(gradeDeEdicao), creme);
    EXPECT_FALSE(intocado->isEnabled());
    campo->setReadOnly(true); // a field never typed in looks so while editing
    Modo_Edicao(janela);
    EXPECT_EQ(fundo(campo), cinza);
}

// The next control Tab reaches (captions take no focus).
QWidget* proximo(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

TEST(Teclado, TabSegueAOrdemDeLeituraEORotuloLevaAoCampo) {
    QWidget janela;
    auto* g = new QGridLayout(&janela);
    // Laid out from the bottom up on purpose: the order of creation is not the one on screen.
    auto* cidade = new QLineEdit;
    auto* nome = new QLineEdit;
    auto* uf = new QLineEdit;
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"));
    g->addWidget(salvar, 2, 3);
    g->addWidget(rotulo(QStringLiteral("&UF"), uf), 1, 2);
    g->addWidget(uf, 1, 3);
    g->addWidget(rotulo(QStringLiteral("&Cidade"), cidade), 1, 0);
    g->addWidget(cidade, 1, 1);
    g->addWidget(rotulo(QStringLiteral("&Nome"), nome), 0, 0);
    g->addWidget(nome, 0, 1);
    janela.show();
    ordenarTabulacao(janela);
    EXPECT_EQ(proximo(nome), cidade);
    EXPECT_EQ(proximo(cidade), uf);
    EXPECT_EQ(proximo(uf), salvar);
    for (QLabel* l : janela.findChildren<QLabel*>()) {
        EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString();
        EXPECT_TRUE(l->text().contains('&')) << l->text().toStdString();
    }
}

// Ordering the tab stops of a window whose fields sit in pages, lists and date boxes keeps
// the focus chain whole: every widget's next knows it as its previous. A broken chain makes
// Qt touch freed widgets later, when a window is closed and another one takes its place.
TEST(Teclado, OrdenarNuncaQuebraACadeiaDeFoco) {
    QWidget principal;
    auto* lp = new QVBoxLayout(&principal);
    principal.show();
    auto* janela = new QWidget;
    auto* l = new QVBoxLayout(janela);
    l->addWidget(new QPushButton(QStringLiteral("Alterar")));
    auto* paginas = new QTabWidget;
    for (int p = 0; p < 3; ++p) {
        auto* folha = new QWidget;
        auto* f = new QFormLayout(folha);
        for (int i = 0; i < 4; ++i)
            f->addRow(QStringLiteral("Campo"), new QLineEdit);
        f->addRow(QStringLiteral("Data"), new QDateEdit);
        auto* lista = new QComboBox;
        lista->setEditable(true);
        f->addRow(QStringLiteral("Lista"), lista);
        paginas->addTab(folha, QStringLiteral("Página"));
    }
    auto* linha = new QHBoxLayout;
    linha->addWidget(paginas, 1);
    linha->addWidget(new QPushButton(QStringLiteral("Confirmar")));
    l->addLayout(linha);
    l->addWidget(new QTableView, 1);
    lp->addWidget(janela);
    janela->show();

    auto inteira = [&] {
        int n = 0;
        QWidget* w = &principal;
        do {
            QWidget* proximo = w->nextInFocusChain();
            if (proximo->previousInFocusChain() != w || ++n > 1000) return false;
            w = proximo;
        } while (w != &principal);
        return true;
    };
    ordenarTabulacao(*janela);
    ASSERT_TRUE(inteira());
    ordenarTabulacao(*janela); // again, as when the window is shown a second time
    ASSERT_TRUE(inteira());
    delete janela;
    ASSERT_TRUE(inteira());
    auto* outra = new QLineEdit;
    lp->addWidget(outra); // reparenting walks the chain
    EXPECT_TRUE(inteira());
}

} // namespace

// Alt+letter reaches every field (by its caption), option and button of a window: letters
// given are kept, the rest are handed out without two captions shown together sharing one,
// even where the captions are many and their letters few.
TEST(Teclado, CadaLegendaGanhaUmaLetraSoSuaENenhumaDadaSePerde) {
    QWidget janela;
    auto* v = new QVBoxLayout(&janela);
    auto* barra = new QHBoxLayout;
    for (const char* b : {"&Inserir", "&Alterar", "&Excluir", "&Confirmar", "Cancela&r", "Fechar"})
        barra->addWidget(new QPushButton(QString::fromUtf8(b)));
    barra->addWidget(new QPushButton(QStringLiteral("..."))); // no words, no letter
    v->addLayout(barra);
    auto* f = new QFormLayout;
    for (const char* c : {"Entidade TCE", "Fornecedor", "Nº Proc. Licitatório", "Tipo de Órgão",
                          "Data de Início", "Nº da Lei", "Data da Lei", "Ano da Lei", "Observação"})
        f->addRow(QString::fromUtf8(c), new QLineEdit);
    f->addRow(QStringLiteral("Código"), new QLabel(QStringLiteral("12"))); // a value, no field
    v->addLayout(f);

    EXPECT_TRUE(faltasDeAceleradores(janela).contains(QStringLiteral("sem atalho: \"Fechar\"")));
    EXPECT_FALSE(faltasDeAceleradores(janela).join('\n').contains(QStringLiteral("Código")));
    completarAceleradores(janela);
    EXPECT_EQ(faltasDeAceleradores(janela), QStringList());
    QStringList botoes;
    for (auto* b : janela.findChildren<QAbstractButton*>())
        botoes << b->text();
    EXPECT_TRUE(botoes.contains(QStringLiteral("Cancela&r")));
    EXPECT_TRUE(botoes.contains(QStringLiteral("&Inserir")));
    EXPECT_TRUE(botoes.contains(QStringLiteral("...")));

    // Captions in a grid without buddies, options, and two pages with the same captions (only
    // the page in front answers).
    QWidget outra;
    auto* g = new QGridLayout(&outra);
    auto* uf = new QLineEdit;
    auto* rotuloUf = new QLabel(QStringLiteral("UF"));
    g->addWidget(rotuloUf, 0, 0);
    g->addWidget(uf, 0, 1);
    for (int i = 0; i < 2; ++i)
        g->addWidget(new QRadioButton(i ? QStringLiteral("Abertura") : QStringLiteral("Mensal")), 1,
                     i);
    auto* paginas = new QTabWidget;
    for (int p = 0; p < 2; ++p) {
        auto* folha = new QWidget;
        auto* fp = new QFormLayout(folha);
        fp->addRow(QStringLiteral("Nome"), new QLineEdit);
        fp->addRow(QStringLiteral("CPF"), new QLineEdit);
        paginas->addTab(folha, QStringLiteral("Página"));
    }
    g->addWidget(paginas, 2, 0, 1, 2);
    auto* rotuloFiltro = new QLabel(QStringLiteral("Descrição")); // a caption over its field
    auto* filtro = new QLineEdit;
    g->addWidget(rotuloFiltro, 3, 0);
    g->addWidget(filtro, 4, 0);
    completarAceleradores(outra);
    EXPECT_EQ(faltasDeAceleradores(outra), QStringList());
    EXPECT_EQ(rotuloUf->buddy(), uf);
    EXPECT_EQ(rotuloFiltro->buddy(), filtro);
    EXPECT_TRUE(rotuloFiltro->text().contains('&'));
    EXPECT_EQ(paginas->widget(0)->findChildren<QLabel*>()[0]->text(),
              paginas->widget(1)->findChildren<QLabel*>()[0]->text());

    // A letter given twice is named.
    outra.findChildren<QRadioButton*>().first()->setText(rotuloUf->text());
    const QStringList repetida = faltasDeAceleradores(outra);
    ASSERT_EQ(repetida.size(), 1);
    EXPECT_TRUE(repetida[0].contains(QStringLiteral(" repetido: "))) << repetida[0].toStdString();
}
