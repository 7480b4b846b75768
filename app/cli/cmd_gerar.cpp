/*
 * Generates a month's files for one entity, and lists the catalogue of files that could be
 * generated. A generation checks its arguments, opens the profile and the session, fills in the
 * request and runs the generator; the table, the profile and the closing messages are then built
 * from the generator's file list and the result. One exit code is carried through these steps, and
 * failure and cancellation are answered before the other outcomes. The listing needs no session,
 * as it reads just the catalogue and the program's layouts.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"
#include "app/cli/terminalprogress.h"

#include "engine/remessa.h"
#include "engine/sessaotdm.h"
#include "sequencing/atualiza_itens.h"
#include "shell/apperror.h"
#include "shell/encerramento.h"

#include <QDir>
#include <QStringList>

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace kavro::cli {
namespace {

std::optional<catalogo::TipoRemessa> tipoRemessa(const std::string& s) {
    if (s == "mensal") return catalogo::TipoRemessa::Mensal;
    if (s == "abertura") return catalogo::TipoRemessa::Abertura;
    if (s == "encerramento") return catalogo::TipoRemessa::Encerramento;
    if (s == "reenvio") return catalogo::TipoRemessa::Reenvio;
    return std::nullopt;
}

// Digits alone are accepted, so "+3", "-1" and "" give nothing. The limit of four characters keeps
// stoi far from overflow: the largest value is 9999.
std::optional<int> numero(const std::string& s) {
    if (s.empty() || s.size() > 4) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(s);
}

// The updater runs that give the missing numbers, as commands: one per month (and kind), its
// items in the updater's own order, the months ascending.
QStringList comandosSequenciar(const engine::PendenciasNumeracao& pendencias, const QString& ini,
                               const std::string& entidade) {
    // The ordered key gives the ascending months, and within a month one group for each kind.
    std::map<std::pair<int, QString>, std::vector<std::string_view>> porMes;
    for (const auto& p : pendencias) {
        // A pending entry that names no updater item cannot be turned into a command.
        if (p.item.isEmpty()) continue;
        auto& itens = porMes[{p.mes, p.remessa}];
        // Pending entries carry the item's legend, while the command line wants its name; the
        // updater's table links the two.
        for (const auto& d : seq::itensAtualizacao())
            if (p.item == QString::fromUtf8(d.legenda)) itens.push_back(d.nome);
    }
    QStringList r;
    for (auto& [chave, itens] : porMes) {
        // The group exists as soon as its key is looked up, even if no legend matched; a command
        // without items would be refused.
        if (itens.empty()) continue;
        // Walking the updater's table again puts the names in its order and drops repeats: found
        // as C, A, C with a table A, B, C, they become A, C.
        std::vector<std::string_view> ordenados;
        for (const auto& d : seq::itensAtualizacao())
            if (std::find(itens.begin(), itens.end(), d.nome) != itens.end())
                ordenados.push_back(d.nome);
        QStringList nomes;
        for (auto n : ordenados)
            nomes << QString::fromUtf8(n.data(), static_cast<int>(n.size()));
        QString c = QStringLiteral("kavro-cli sequenciar");
        if (!ini.isEmpty()) c += QStringLiteral(" --ini ") + ini;
        // The month is padded to two digits, 3 becoming "03", because "sequenciar" refuses a
        // single digit.
        c += QStringLiteral(" --entidade ") + QString::fromStdString(entidade) +
             QStringLiteral(" --mes %1").arg(chave.first, 2, 10, QLatin1Char('0'));
        // The kind is recognised by how its text begins. For other kinds the option is left out,
        // and "sequenciar" then takes its default, mensal.
        if (chave.second.startsWith(QStringLiteral("Abertura")))
            c += QStringLiteral(" --remessa abertura");
        else if (chave.second.startsWith(QStringLiteral("Encerramento")))
            c += QStringLiteral(" --remessa encerramento");
        r << c + QStringLiteral(" --itens ") + nomes.join(QLatin1Char(','));
    }
    return r;
}

// "1,25 s": a file's wall time as the table and the profile show it.
QString segundos(std::chrono::milliseconds t) {
    // 1250 ms becomes 1.25 with two decimals, and the point is then replaced by a comma.
    return QString::number(static_cast<double>(t.count()) / 1000.0, 'f', 2)
               .replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" s");
}

// The run's profile for the database administrator: every file, slowest first, with its
// time, lines and the plan the server chose for each of its queries. UTF-8 text.
void escreverPerfil(std::ofstream& saida, const engine::TDmGerar& g, const std::string& entidade,
                    int mes) {
    // Pointers are sorted instead of the entries, so the generator's list keeps its order and the
    // plans are not copied.
    std::vector<const engine::ResultadoArquivo*> arquivos;
    std::chrono::milliseconds total{0};
    for (const auto& f : g.CdsArquivos()) {
        arquivos.push_back(&f);
        total += f.TEMPO;
    }
    // Files with equal times stay in the generator's order.
    std::stable_sort(arquivos.begin(), arquivos.end(),
                     [](const auto* a, const auto* b) { return a->TEMPO > b->TEMPO; });
    saida << "Perfil da geração: entidade " << entidade << ", mês "
          << QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')).toStdString() << ", "
          << QDateTime::currentDateTime()
                 .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                 .toStdString()
          << "\nBase: " << g.conexao().location() << "\n"
          << arquivos.size() << " arquivo(s) em " << segundos(total).toStdString()
          << "; do mais lento ao mais rápido.\n";
    for (const auto* f : arquivos) {
        saida << "\n"
              << f->ARQUIVO.toStdString() << "  " << segundos(f->TEMPO).toStdString() << "  "
              << f->LINHAS << " linha(s)  " << engine::descricaoStatus(f->STATUS).toStdString()
              << "\n";
        if (f->PLANOS.empty()) saida << "  (nenhuma consulta)\n";
        for (const auto& plano : f->PLANOS) {
            // A plan can span several lines; it is split so that each one gets the indent under
            // its file.
            std::istringstream linhas(utf8(plano));
            for (std::string l; std::getline(linhas, l);)
                saida << "  " << l << "\n";
        }
    }
}

} // namespace

int runGerar(const std::vector<std::string>& argv) {
    Args a(argv, {}, {"--arquivos"});
    a.allowOnly({"--ini", "--entidade", "--mes", "--remessa", "--arquivos", "--saida", "--perfil"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");
    // A missing --mes becomes an empty text, which numero refuses, so one message covers missing,
    // malformed and out-of-range months.
    const auto mes = numero(a.value("--mes", ""));
    if (!mes || *mes < 1 || *mes > 12) return fail("informe o mês de 01 a 12: --mes 03");
    const auto tipo = tipoRemessa(a.value("--remessa", "mensal"));
    if (!tipo) return fail("--remessa deve ser mensal, abertura, encerramento ou reenvio");

    std::vector<std::string> nomes;
    if (const auto lista = a.value("--arquivos")) {
        nomes = splitList(*lista);
        // Something like "," is a value for the parser but names no file.
        if (nomes.empty()) return fail("--arquivos não nomeia nenhum arquivo");
    }

    // The profile's file is opened before the run, so that a wrong path costs no month.
    std::ofstream perfil;
    if (const auto caminho = a.value("--perfil")) {
        perfil.open(*caminho, std::ios::out | std::ios::trunc);
        if (!perfil) return fail("não foi possível criar o arquivo do perfil: " + *caminho);
    }

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    const Entidade* e = entidadeDoArgumento(*dm, *entidade);
    if (!e) return kFailure;
    const int empresa = e->empresa;

    engine::PedidoRemessa pedido;
    pedido.empresa = empresa;
    pedido.mes = *mes;
    pedido.tipo = *tipo;
    // The request's list is set just when the option was given; nomes is then known to have at
    // least one name.
    if (a.value("--arquivos")) pedido.arquivos = nomes;
    const std::string exercicio = dm->CadCli().FExercicio;
    // A folder given by the user is made absolute and closed with a slash; otherwise the folder is
    // derived from the server path, the entity, the exercise and the month.
    pedido.pasta =
        a.value("--saida")
            ? QDir(QString::fromLocal8Bit(a.value("--saida")->c_str())).absolutePath() + "/"
            : engine::pastaAutomatica(dm->VarLocalServidor, empresa, exercicio, *mes);

    TerminalProgress progress;
    ConsoleSink sink;
    engine::TDmGerar g(engine::sessaoDe(*dm), progress, sink);
    // Must be set before the run: the plans printed in the profile are recorded while the files
    // are generated.
    g.registrarPlanos(perfil.is_open());
    // Ctrl-C and SIGTERM are the window's cancel button: the run stops at the next row.
    encerramento::cancelarAoReceber(&g.pararProgresso());
    engine::ResultadoRemessa r;
    int code = kOk;
    try {
        // The result is filled through a reference, so what was set before an exception can still
        // be read below.
        engine::gerarRemessa(g, dm->entidades(), pedido, r);
    } catch (const engine::RemessaRecusada& e) {
        // A refused request ends here, without table or profile. The signal handler is detached
        // first, because g is destroyed on return.
        encerramento::cancelarAoReceber(nullptr);
        return fail(e.mensagem().toStdString());
    } catch (const std::exception& e) {
        // Our texts are UTF-8, the server's Windows-1252: each shown with its own accents.
        std::fprintf(stderr, "kavro-cli: %s\n", textoDoErro(e).toUtf8().constData());
        // Other errors do not return yet: the folder, the table and the profile are still written
        // for the files reached so far.
        code = kFailure;
    }
    // From here on a signal no longer points at the generator.
    encerramento::cancelarAoReceber(nullptr);

    std::printf("Pasta: %s\n", g.pasta().toUtf8().constData());
    if (!r.anteriores.pasta.isEmpty())
        std::printf("Arquivos anteriores guardados em: %s\n",
                    r.anteriores.pasta.toUtf8().constData());
    std::printf("\n");
    // Padding counts characters, not bytes: accents keep the columns straight.
    auto col = [](const QString& t, int w) { return t.leftJustified(w).toUtf8(); };
    std::printf("%s %s %s %9s %9s %10s\n", col("Status", 18).constData(),
                col("Arquivo", 42).constData(), col("Módulo", 16).constData(), "Linhas", "Tempo",
                "Tamanho");
    for (const auto& f : g.CdsArquivos()) {
        std::printf("%s %s %s %9lld %9s %10s\n",
                    col(engine::descricaoStatus(f.STATUS), 18).constData(),
                    col(f.ARQUIVO, 42).constData(), col(f.TIPO, 16).constData(), f.LINHAS,
                    segundos(f.TEMPO).toUtf8().constData(), f.TAMANHO.toUtf8().constData());
        // A file that is neither generated nor without records raises the code to kFindings.
        // Testing for kOk first keeps an earlier kFailure from being lowered.
        if (code == kOk && f.STATUS != engine::kGerado && f.STATUS != engine::kSemRegistros)
            code = kFindings;
    }
    // The profile is also written after a failed or cancelled run, with the files the generator
    // has listed by then.
    if (perfil.is_open()) {
        escreverPerfil(perfil, g, e->numero(), *mes);
        // Closing flushes the buffer, so a write error such as a full disk may appear only now;
        // the stream is tested after it for that reason.
        perfil.close();
        if (!perfil) {
            std::fprintf(stderr, "kavro-cli: não foi possível gravar o arquivo do perfil: %s\n",
                         a.value("--perfil")->c_str());
            // A lost profile makes the command fail even when the files themselves were generated.
            code = kFailure;
        } else {
            std::printf("\nPerfil (tempos e planos das consultas): %s\n",
                        a.value("--perfil")->c_str());
        }
    }
    // Failure is answered first. Cancellation follows and replaces a kFindings that the table may
    // have set.
    if (code == kFailure) return code;
    if (r.cancelada) {
        std::printf("\nProgresso Cancelado\n");
        return kCancelled;
    }
    if (r.existeErro)
        std::printf("\nArquivo(s) gerado(s) com erro(s)!\nVerifique o relatório de Log de erros "
                    "(kavro-cli log).\n");
    if (!r.numeracao.empty()) {
        QString aviso = engine::avisoNumeracao(r.numeracao);
        // The notice separates its lines with carriage returns, which on a terminal would make
        // them overwrite each other.
        aviso.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::printf("\n%s\n", aviso.toUtf8().constData());
        // The commands repeat the --ini text given to this run, if there was one, so that they
        // work on the same configuration.
        const QStringList comandos = comandosSequenciar(
            r.numeracao, QString::fromStdString(a.value("--ini", "")), e->numero());
        if (!comandos.isEmpty())
            std::printf("Pela linha de comando, nesta ordem:\n  %s\n",
                        comandos.join(QStringLiteral("\n  ")).toUtf8().constData());
    }
    // The error message was printed above, so neither of the closing lines below is added to it.
    if (r.existeErro) return code;
    // Reached without recorded errors, so kFindings comes here from a file's status in the table.
    if (code == kFindings)
        std::printf("\nHá arquivos não gerados (não implementado).\n");
    else
        std::printf("\nArquivos gerados com sucesso.\n");
    return code;
}

int runArquivos(const std::vector<std::string>& argv) {
    Args a(argv, {});
    a.allowOnly({"--remessa", "--tipo-entidade"});
    if (!a.ok()) return fail(a.error());
    const auto tipo = tipoRemessa(a.value("--remessa", "mensal"));
    if (!tipo) return fail("--remessa deve ser mensal, abertura, encerramento ou reenvio");
    // Entity type 1 is assumed when the option is left out.
    const auto tipoEntidade = numero(a.value("--tipo-entidade", "1"));
    if (!tipoEntidade) return fail("--tipo-entidade deve ser um número");
    // The selection depends on both the kind of remittance and the entity type; below it decides
    // which files are marked with an x.
    const auto sel = catalogo::selecao(*tipo, *tipoEntidade);
    auto selecionado = [&](std::string_view n) {
        for (auto s : sel)
            if (s == n) return true;
        return false;
    };
    for (const auto& m : catalogo::modulos()) {
        const auto lista = catalogo::arquivosDoModulo(m.id);
        // Modules without files get no heading.
        if (lista.empty()) continue;
        std::printf("%s (%s)\n", m.nome.toUtf8().constData(), std::string(m.operacao).c_str());
        for (const auto& f : lista) {
            // A null layout means that the program cannot generate the file yet, although the
            // catalogue lists it.
            const auto* layout = engine::layoutsDoPrograma().encontrar(f.nome);
            const char* nota = !layout               ? "  (não implementado)"
                               : layout->sempreVazio ? "  (sempre vazio)"
                                                     : "";
            std::printf("  [%c] %-40s %s%s\n", selecionado(f.nome) ? 'x' : ' ',
                        std::string(f.nome).c_str(), f.descricao.toUtf8().constData(), nota);
        }
    }
    // This counts the selection itself, not the lines printed above.
    std::printf("\n%zu arquivo(s) selecionado(s) para a remessa.\n", sel.size());
    return kOk;
}

} // namespace kavro::cli
