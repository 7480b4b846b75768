/*
 * Shows the sequence lock of an entity and, given --ate or --liberar, changes it. The option
 * becomes a month number, novaDataTrava turns that and the year into a date, and decidirTrava
 * weighs the date against the current lock. The answer is to do nothing, to save, or to ask for a
 * release key first. The key takes two runs: one prints an ID, the next repeats the command with
 * --id and --chave.
 */
#include "app/cli/commands.h"
#include "app/cli/session.h"

#include "sequencing/trava.h"
#include "shell/apperror.h"

#include <QDate>

#include <cctype>
#include <cstdio>

namespace kavro::cli {

namespace {

std::string textoData(const std::optional<db::Date>& d) {
    return d ? d->toText() : std::string();
}

// Takes exactly two digits: "00" gives 0 and "12" gives 12, while "3", "003" and "13" give -1. The
// digits are tested first so that stoi cannot throw.
int mesOpcao(const std::string& texto) {
    if (texto.size() != 2 || !isdigit(static_cast<unsigned char>(texto[0])) ||
        !isdigit(static_cast<unsigned char>(texto[1])))
        return -1;
    const int m = std::stoi(texto);
    return m <= 12 ? m : -1;
}

} // namespace

int runTrava(const std::vector<std::string>& argv) {
    Args a(argv, {"--liberar"});
    a.allowOnly({"--ini", "--entidade", "--ate", "--liberar", "--id", "--chave"});
    if (!a.ok()) return fail(a.error());
    const auto entidade = a.value("--entidade");
    if (!entidade) return fail("informe --entidade (ex.: --entidade 001)");
    if (a.value("--ate") && a.flag("--liberar")) return fail("use --ate ou --liberar, não ambos");
    // -1 means show only; 0 and above ask for a change. --liberar and --ate 00 both give 0 and
    // take the same path from here.
    int mes = -1;
    if (a.flag("--liberar")) mes = 0;
    if (const auto ate = a.value("--ate")) {
        mes = mesOpcao(*ate);
        if (mes < 0) return fail("mês inválido em --ate: use 00 a 12");
    }

    auto dm = openSession(a.value("--ini", ""));
    if (!dm) return kFailure;
    try {
        const Entidade* e = entidadeDoArgumento(*dm, *entidade);
        if (!e) return kFailure;
        const int empresa = e->empresa;
        auto& conexao = *dm->Conexao();
        const auto atual = seq::travaDaEmpresa(conexao, empresa);

        std::printf("Entidade:     %s - %s\n", e->numero().c_str(), utf8(e->nome).c_str());
        std::printf("Trava:        %s\n", e->trava ? e->trava->toText().c_str() : "");
        std::printf("Trava Diário: %s\n", textoData(atual).c_str());
        std::printf("%s\n", seq::rotuloTrava(textoData(atual)).toUtf8().constData());
        if (mes < 0) return kOk;

        // atoi gives 0 for an empty or non-numeric year, which the next line refuses for months 1
        // to 12. Month 0 goes on without a year.
        const int exercicio = std::atoi(dm->CadCli().FExercicio.c_str());
        if (mes > 0 && exercicio <= 0) return fail("exercício (CADCLI.MEXER) não informado");
        const auto nova = seq::novaDataTrava(mes, exercicio);
        switch (seq::decidirTrava(atual, nova)) {
        case seq::DecisaoTrava::NadaAFazer:
            std::printf("Nada a alterar.\n");
            return kOk;
        case seq::DecisaoTrava::Confirmar:
            break; // the option given is the confirmation
        case seq::DecisaoTrava::ExigeLiberacao: {
            const auto id = a.value("--id");
            const auto chave = a.value("--chave");
            if (!id || !chave) {
                std::printf("ID de Liberação da Trava de Sequências: %d\n", seq::sortearDesafio());
                return fail("a trava só volta ou é retirada com a Chave de Liberação da Trava "
                            "SIM AM: repita com --id <ID> --chave <chave>");
            }
            // Stays -1 when stoi throws on --id; the test below then refuses it with the same
            // message as a wrong key.
            int desafio = -1;
            try {
                desafio = std::stoi(*id);
            } catch (const std::exception&) {
            }
            const QDate hoje = QDate::currentDate();
            const QString mestra = dm->ini().readString(QStringLiteral("KAVRO2013"),
                                                        QStringLiteral("ChaveLiberacaoTrava"));
            if (desafio < 0 ||
                !seq::chaveLiberaTrava(QString::fromStdString(*chave), desafio,
                                       db::Date{hoje.year(), hoje.month(), hoje.day()}, mestra))
                return fail(seq::kMsgChaveInvalida.toStdString());
            break;
        }
        }
        // A failed save prints one fixed message; errors from the other steps reach the outer
        // handler, which prints their own text.
        try {
            seq::gravarTrava(conexao, empresa, nova);
        } catch (const std::exception&) {
            return fail("Erro ao tentar gravar");
        }
        std::printf("Salvo com Sucesso\n%s\n",
                    seq::rotuloTrava(textoData(nova)).toUtf8().constData());
        return kOk;
    } catch (const std::exception& ex) {
        return fail(textoDoErro(ex).toStdString());
    }
}

} // namespace kavro::cli
