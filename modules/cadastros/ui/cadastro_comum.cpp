/*
 * Builds the shared buttons and grid of the registry windows and runs their common dialogues for
 * supplier lookup and deletion. The helpers keep no state: widgets are handed back to the window,
 * and database errors are shown to the user here and turned into a bool.
 */
#include "modules/cadastros/ui/cadastro_comum.h"

#include "modules/cadastros/orgaooficial_cadastro.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kavro::cadastros::ui {

// The window owns the buttons, but linha has no parent yet and must be added to one of its
// layouts. The template overload calls this one and then connects the clicks.
BarrasCadastro criarBarras(QWidget* janela) {
    auto botao = [janela](const QString& legenda) {
        auto* b = new QPushButton(legenda, janela);
        // Inside a dialog, Qt would otherwise let Enter in a field press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    BarrasCadastro b{botao(QStringLiteral("&Inserir")),
                     botao(QStringLiteral("&Alterar")),
                     botao(QStringLiteral("&Excluir")),
                     botao(QStringLiteral("&Confirmar")),
                     botao(QStringLiteral("Cancela&r")),
                     botao(QStringLiteral("Fechar")),
                     new QHBoxLayout};
    b.confirmar->setObjectName(QStringLiteral("btnOk"));
    b.cancelar->setObjectName(QStringLiteral("btnCancel"));
    for (auto* x : {b.inserir, b.alterar, b.excluir})
        b.linha->addWidget(x);
    b.linha->addStretch();
    for (auto* x : {b.confirmar, b.cancelar, b.fechar})
        b.linha->addWidget(x);
    return b;
}

void modoCadastro(QWidget& janela, const BarrasCadastro& barras, bool edicao) {
    if (edicao)
        kavro::ui::Modo_Edicao(janela);
    else
        kavro::ui::Modo_Consulta(janela);
    // Must follow the mode change, so that it overrides whatever state the shared mode gave this
    // button.
    barras.fechar->setEnabled(true);
}

QTableWidget* criarGrade(QWidget* pai, const QStringList& colunas) {
    auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    kavro::ui::ajustarColunasAoConteudo(*g);
    return g;
}

QString textoNumero(const std::optional<int>& v) {
    return v ? QString::number(*v) : QString();
}

// Blank text, "12a" and a number too large for int all come back empty, so the caller cannot tell
// them apart; " 12 " gives 12.
std::optional<int> lerNumero(const QLineEdit* campo) {
    bool ok = false;
    const int n = campo->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool conferirFornecedor(TDM& dm, QLineEdit* campo, QLabel* nome, const QString& ausente) {
    if (campo->text().trimmed().isEmpty()) return true;
    std::optional<QString> achado;
    try {
        achado = nomeFornecedor(*dm.Conexao(), campo->text());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        // True here means "do not open the search", not "found": the lookup failed, so what was
        // typed stays in the field.
        return true;
    }
    if (achado) {
        nome->setText(*achado);
        return true;
    }
    messages().show(MessageKind::Warning, ausente);
    campo->clear();
    nome->clear();
    return false;
}

// A refused question and a failed deletion both return false. Only DbError is handled; another
// exception thrown by apagar passes through to the caller.
bool excluirSelecionado(const std::function<void()>& apagar) {
    if (!messages().ask(QStringLiteral("Confirma a Exclusão do Registro Selecionado?"), false,
                        QStringLiteral("Exclusão")))
        return false;
    try {
        apagar();
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Excluir o Registro!"),
                        QStringLiteral("Erro"));
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Registro Excluído com Sucesso!"),
                    QStringLiteral("Excluído"));
    return true;
}

} // namespace kavro::cadastros::ui
