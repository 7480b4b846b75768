/*
 * Runs the sequence updater for one entity over one or more months, without its window. The
 * updater expects a screen to ask for the marked items and a sink for its messages, and two small
 * classes here play these parts. The arguments, item names included, are checked before the
 * session is opened; the months then run one after the other until one fails.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"
#include "app/cli/terminalprogress.h"

#include "sequencing/atualiza.h"

#include <QStringList>

#include <cstdio>
#include <set>
#include <sstream>

namespace kavro::cli {

namespace {

// The updater's boxes, printed; the exit code tells success from failure.
class SaidaMensagens : public MessageSink {
public:
    // Carriage returns become line breaks and a caption goes on a line of its own. Errors are sent
    // to stderr, so redirecting the normal output does not hide them.
    void show(MessageKind kind, const QString& text, const QString& caption) override {
        QString t = text;
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!caption.isEmpty()) t = caption + QStringLiteral("\n") + t;
        std::fprintf(kind == MessageKind::Error ? stderr : stdout, "%s\n", t.toUtf8().constData());
    }
    // Nobody is there to answer, so each question gets its own default.
    bool ask(const QString&, bool defaultYes, const QString&) override { return defaultYes; }
};

// Stands in for the updater's window: an item counts as ticked when it is in the set, which is
// filled from --itens before the run.
class TelaLinha : public seq::TelaAtualizacao {
public:
    std::set<seq::Item> marcados;
    bool marcado(seq::Item i) const override { return marcados.count(i) > 0; }
};

// Month texts handed to the updater as they stand, uneven blanks included; the index is the month
// minus one.
const char* const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março ",
                              "04 - Abril",    "05 - Maio ",     "06 - Junho",
                              "07 - Julho ",   "08 -  Agosto",   "09 - Setembro ",
                              "10 - Outubro ", "11 - Novembro ", "12 - Dezembro"};

// Returns 0 for anything but two digits from 01 to 12. The digits are checked first, so stoi
// cannot throw.
int mesValido(const std::string& t) {
    if (t.size() != 2 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int m = std::stoi(t);
    return m >= 1 && m <= 12 ? m : 0;
}

// "03", or "01-12" for the months in ascending order.
std::vector<int> meses(const std::string& texto) {
    const auto traco = texto.find('-');
    if (traco == std::string::npos) {
        const int m = mesValido(texto);
        return m ? std::vector<int>{m} : std::vector<int>{};
    }
    // "01-12" is cut at its first dash into "01" and "12". With a second dash the right part is
    // not two characters long and becomes 0.
    const int de = mesValido(texto.substr(0, traco)), ate = mesValido(texto.substr(traco + 1));
    std::vector<int> r;
    // An invalid end or a descending range such as "05-03" leaves the list empty, which the caller
    // reports.
    if (de && ate && de <= ate)
        for (int m = de; m <= ate; ++m)
            r.push_back(m);
    return r;
}

} // namespace

int runSequenciar(const std::vector<std::string>& argv) {
    Args a(argv, {}, {"--itens"});
    a.allowOnly({"--ini", "--entidade", "--mes", "--remessa", "--itens"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");
    // A missing --mes arrives as an empty text and gives an empty list as well.
    const auto listaMeses = meses(a.value("--mes", ""));
    if (listaMeses.empty()) return fail("informe --mes 01 a 12 (ou um intervalo, ex.: 01-12)");
    const std::string remessa = a.value("--remessa", "mensal");
    if (remessa != "mensal" && remessa != "abertura" && remessa != "encerramento")
        return fail("remessa inválida: use mensal, abertura ou encerramento");
    const auto itens = a.value("--itens");
    if (!itens) return fail("informe --itens all ou uma lista (ex.: CkLiquidacao,CkEmpenhosAN)");

    TelaLinha tela;
    if (*itens == "all") {
        // Every item available now; the others come with their selections.
        for (const auto& d : seq::itensAtualizacao())
            if (d.implementado) tela.marcados.insert(d.item);
    } else {
        const auto nomes = splitList(*itens);
        if (nomes.empty()) return fail("--itens não nomeia nenhum item");
        for (const auto& nome : nomes) {
            const auto item = seq::itemPorNome(nome);
            // One unknown name refuses the whole command, before any item has run.
            if (!item) return fail("item desconhecido: " + nome);
            if (!seq::descricao(*item).implementado)
                return fail(nome + ": " + seq::kNaoImplementado.toStdString());
            // The set ignores a name given twice.
            tela.marcados.insert(*item);
        }
    }

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    const Entidade* e = entidadeDoArgumento(*dm, *entidade);
    if (!e) return kFailure;
    const QString textoEntidade = QString::fromStdString(e->numero()) + QStringLiteral(" - ") +
                                  QString::fromStdString(utf8(e->nome));

    SaidaMensagens saida;
    TerminalProgress progresso;
    seq::TDmAtualiza at(dm->Conexao(), dm->CadCli().FExercicio, progresso, saida);
    // The updater keeps a pointer to this local screen, which is declared before it and so
    // outlives it.
    at.Tela = &tela;
    for (int m : listaMeses) {
        std::printf("Entidade %s, mês %02d:\n", e->numero().c_str(), m);
        // For March m is 3: the text is kMeses[2] and the month index is 2. At most one of the two
        // flags is true, and mensal leaves both false.
        const auto fim = at.Confirmar(QString::fromUtf8(kMeses[m - 1]), textoEntidade,
                                      remessa == "encerramento", remessa == "abertura", m - 1);
        // The first month that does not succeed ends the command, so later months are not numbered
        // after a gap.
        if (fim != seq::FimExecucao::Sucesso) return kFailure;
    }
    return kOk;
}

} // namespace kavro::cli
