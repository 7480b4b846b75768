/*
 * Drives a numbering run from the window's entries to the final message. Confirmar fills the run
 * state, refuses the run before any routine if the court code, the lock or the ticks do not allow
 * it, then passes each routine of the ticked items to executarRotina. That one either has
 * materializarRotina fill a table or numbers rows in place, in both cases with the entity and
 * month held in the object, so those must be set first. Routines that stop or are skipped raise
 * one process-wide flag, which decides how the run is reported.
 */
#include "sequencing/atualiza.h"
#include "shell/util_texto.h"

#include "sequencing/atualiza_lancto_fechado.h"
#include "sequencing/selecoes.h"
#include "sequencing/trava.h"
#include "shell/apperror.h"

#include <stdexcept>
#include <vector>

namespace kavro::seq {

namespace {

// The entity number of an entry, or -1 when it is not a number.
int numeroEntidade(std::string_view texto) {
    const std::string t = util::Aparado(texto);
    // Nine digits at most keep std::stoi within int range, so it cannot throw here; "001" gives 1.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9)
        return -1;
    return std::stoi(t);
}

// Tables that copy another table's numbers. Renumbering the copied table leaves their rows
// of the month and later months pointing at the old numbers until they run again: the user
// is told which, unless they run later in the same run.
struct Dependente {
    Item item;
    const char* tabela;
    const char* doMes; // the condition on the month and later months (the month text bound)
};
constexpr const char* kPorMes = "MES >= ?";
// For tables selected by their date instead of a month column; the bound text "03" is cast to 3 to
// match EXTRACT.
constexpr const char* kPorData = "EXTRACT(MONTH FROM DTLAN) >= CAST(? AS INTEGER)";
// The cash and the bank movements are copied by the same tables.
const std::vector<Dependente> kDependentesMovimento{
    {Item::CkPagamentos, "PR_PAGAMENTOS", kPorMes},
    {Item::CkMovReal, "PR_MOVIMENTOREALIZAVEL", kPorData},
    {Item::CkDepRestitu, "PR_DEPOSRESTITU", kPorData},
    {Item::CkTransfRepasse, "PR_TRANSFERENCIAFINANCEIRA", kPorMes},
    {Item::CkIngAtuDivida, "PR_INGRESSOATUALIZACAODIVIDA", kPorMes},
    {Item::CkBaixaDivida, "PR_BAIXADIVIDA", kPorMes},
};
// 'mensagem' is a reference, so it must be bound to a string that lives as long as the program, as
// the header's constants do, not to a temporary.
struct Copiada {
    std::string_view rotina;
    const QString& mensagem;
    std::vector<Dependente> dependentes;
};
// Built on the first call, which copies kDependentesMovimento; that call must therefore come after
// this file's globals are initialised.
const std::vector<Copiada>& copiadas() {
    static const std::vector<Copiada> r{
        {"ATUALIZA_MOVIMENTODIARIOCONTABANCARIA", kMsgDependentesBanco, kDependentesMovimento},
        {"ATUALIZA_MOVIMENTODIARIOCAIXA", kMsgDependentesCaixa, kDependentesMovimento},
        {"ATUALIZA_PAGAMENTOS_ORDCRON_2013",
         kMsgDependentesPagamentos,
         {{Item::CkPagamentosAN, "PR_PAGAMENTOS_EST", kPorMes}}},
        {"ATUALIZA_DEPOS_RESTITU_ORDCRO",
         kMsgDependentesDepositos,
         {{Item::CkDepRestituEst, "PR_DEPOSRESTITU_EST", kPorData}}},
    };
    return r;
}

} // namespace

// Empty means nothing to warn about: the routine is not a copied one, or no dependent table has
// rows from this month on. For example, after the bank movements of "03" are renumbered,
// PR_PAGAMENTOS rows of month 03 or later put the payments item in the message, unless it is
// ticked.
QString TDmAtualiza::dependentesDesatualizados(std::string_view rotina) {
    for (const auto& copiada : copiadas()) {
        if (copiada.rotina != rotina) continue;
        QStringList nomes;
        for (const auto& d : copiada.dependentes) {
            // A table whose item runs after this one in the same run is refreshed there.
            if (Tela && Tela->marcado(d.item)) continue;
            // Only existence matters, so one row is enough. The table and condition are joined as
            // text because they come from the constants above; the run's values are bound.
            auto c = conexao_->query(std::string("SELECT FIRST 1 1 FROM ") + d.tabela +
                                         " WHERE IDPESSOA = ? AND ANO = ? AND " + d.doMes,
                                     {IDPESSOA, exercicio_, MES1});
            if (c.next())
                nomes << QStringLiteral("\"") + QString::fromUtf8(descricao(d.item).legenda) +
                             QStringLiteral("\"");
        }
        if (nomes.isEmpty()) return {};
        return copiada.mensagem + nomes.join(QStringLiteral(", ")) + QStringLiteral(".");
    }
    return {};
}

// Shared by all TDmAtualiza objects. Confirmar clears it, but a direct call to executarRotina does
// not, so a 1 left by an earlier routine stays.
int& flagErroAtualizacao() {
    static int flag = 0;
    return flag;
}

TDmAtualiza::TDmAtualiza(std::shared_ptr<db::Connection> conexao, std::string exercicio,
                         ProgressSink& progresso, MessageSink& sink)
    : conexao_(std::move(conexao)), exercicio_(std::move(exercicio)), progresso_(progresso),
      sink_(sink) {
    // The lambda holds 'this', so a copied object would still print through the sink of the one it
    // was copied from.
    imprimirRelatorio = [this](const QString& titulo, const QStringList& linhas) {
        sink_.show(MessageKind::Information, linhas.join(QStringLiteral("\r")), titulo);
    };
}

std::string TDmAtualiza::IDPESSOA_RETORNAR(std::string_view CODEMP) {
    const int empresa = numeroEntidade(CODEMP);
    // An entry that is not a number and an entity missing from the table both end as empty text,
    // which Confirmar treats as having no court code.
    if (empresa < 0) return {};
    auto c =
        conexao_->query("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?", {db::param(empresa)});
    return c.next() ? util::Aparado(c.text(0)) : std::string();
}

void TDmAtualiza::PREENCHE_TRAVA(int cod) {
    // The seq:: prefix reaches the free function that this member hides. It runs even without a
    // window; only the label needs one.
    const QString rotulo = seq::PREENCHE_TRAVA(*conexao_, cod);
    if (Tela) Tela->rotuloTrava(rotulo);
}

bool TDmAtualiza::VERIFICA_RATEIO_PAGAMENTO_DESCONTO() {
    auto c = conexao_->query("SELECT DISTINCT A.EMPRESA, EXTRACT(YEAR FROM A.DTLAN) AS ANO, "
                             "EXTRACT(MONTH FROM A.DTLAN) AS MES FROM RATEIO_PAGAMENTO A "
                             "WHERE A.CHEQN LIKE '%DESCON%' AND A.FICHAREC IS NULL");
    // The instructions are prepared up front and printed only if the query returns a row.
    QStringList linhas{QString(),
                       QString(),
                       QStringLiteral("SOLUÇÃO: Acesse o módulo Contas"),
                       QStringLiteral("          Conta Corrente >> Ordem de Pagamento >> 8 - "
                                      "Efetuar rateio dos cheques p/ os empenhos"),
                       QStringLiteral("          e execute a rotina para o(s) seguinte(s) "
                                      "mes(es):"),
                       QString()};
    bool achou = false;
    while (c.next()) {
        achou = true;
        linhas << QStringLiteral("Empresa: ") + QString::fromStdString(util::Aparado(c.text(0))) +
                      QStringLiteral(" e Mês: ") + QString::fromStdString(util::Aparado(c.text(2)))
               << QString();
    }
    if (achou) imprimirRelatorio(kTituloRateio, linhas);
    return achou;
}

void TDmAtualiza::Ajuda() {
    imprimirRelatorio(kTituloAjuda, {kTextoAjuda});
}

// Without a window nothing is logged. The heading starts with "--", an SQL comment; 'nota' is
// added as it is, so the caller must supply its own "--".
void TDmAtualiza::REGISTRA_SQL(const QString& sql, const QString& titulo, const QString& nota) {
    if (!Tela) return;
    Tela->adicionarMemo(QStringLiteral(" "));
    Tela->adicionarMemo(QStringLiteral("--***** (") + titulo +
                        QStringLiteral(") ****************************"));
    Tela->adicionarMemo(QStringLiteral(" "));
    if (!nota.trimmed().isEmpty()) {
        Tela->adicionarMemo(nota);
        Tela->adicionarMemo(QStringLiteral(" "));
    }
    Tela->adicionarMemo(sql);
}

bool TDmAtualiza::executarRotina(std::string_view nome) {
    // The materialised routines are looked up first, so a name found in both sets runs as
    // materialised. A name in neither throws, and Confirmar turns that into a failed run.
    if (const RotinaMaterializada* m = rotinaMaterializada(nome)) return materializarRotina(*m);
    const RotinaNoLugar* rotina = rotinaNoLugar(nome);
    if (!rotina)
        throw std::runtime_error(std::string(nome) + ": " + kNaoImplementado.toStdString());
    ultimo_ = numerarNoLugar(*rotina, {*conexao_, IDPESSOA, exercicio_, MES1, progresso_});
    if (!ultimo_.interrompida) return true;
    flagErroAtualizacao() = 1;
    sink_.show(MessageKind::Warning, ultimo_.mensagem);
    return false;
}

bool TDmAtualiza::materializarRotina(const RotinaMaterializada& rotina) {
    ContextoMaterializa ctx{{*conexao_, IDPESSOA, exercicio_, MES1, progresso_}};
    ctx.tipoEntidade = TIPO_IDPESSOA;
    ctx.empresa = numeroEntidade(CbEnt);
    const RotinaMaterializada* r = &rotina;
    // The journal's month and entries come from the remittance kind: the opening is
    // registered under "00", the closing under "13".
    if (rotina.nome == "ATUALIZA_DIARIOCONTABILIDADE") {
        // If both flags are set, the opening wins. 'mesDados' holds the calendar month of the
        // entries, 1 or 12, apart from the register's "00" or "13". MES1 stays changed after this
        // call, so routines later in the same run read the changed month.
        if (CkAbertura) {
            MES1 = "01";
            r = &diario(TipoDiario::Abertura);
            ctx.rotina.mes = "00";
            ctx.mesDados = 1;
            ctx.semRegistro = true;
        } else if (CkEncerramento) {
            MES1 = "12";
            r = &diario(TipoDiario::Encerramento);
            ctx.rotina.mes = "13";
            ctx.mesDados = 12;
        } else {
            // In an ordinary month the closing sequence is renumbered first, in a transaction of
            // its own that is committed before the journal is built; if the journal then stops,
            // the new closing numbers remain.
            ATUALIZA_LANCTO_FECHADO(ctx.rotina);
        }
    }
    // Logged from 'r', the selection really used for an opening or closing, and before it runs, so
    // the text is in the memo even if the routine throws.
    REGISTRA_SQL(QString::fromUtf8(r->selecao.data(), static_cast<int>(r->selecao.size())),
                 QString::fromUtf8(r->titulo),
                 QStringLiteral("-- Salva na tabela ") +
                     QString::fromUtf8(r->destino.data(), static_cast<int>(r->destino.size())));
    const ResultadoMaterializa res = materializar(*r, ctx);
    ultimo_ = res;
    for (const auto& aviso : res.avisos)
        sink_.show(MessageKind::Warning, aviso);
    if (!res.interrompida && !res.pulada) {
        if (const QString aviso = dependentesDesatualizados(rotina.nome); !aviso.isEmpty())
            sink_.show(MessageKind::Warning, aviso);
        return true;
    }
    // A skipped routine also marks the run as failed, but returns true: the routines after it
    // still run and Confirmar ends in Erro. Only an interrupted one returns false and stops the
    // run.
    flagErroAtualizacao() = 1;
    sink_.show(MessageKind::Warning, res.mensagem);
    return !res.interrompida;
}

FimExecucao TDmAtualiza::Confirmar(const QString& mes, const QString& entidade, bool encerramento,
                                   bool abertura, int IndexMes) {
    flagErroAtualizacao() = 0;
    // The entries start with fixed-width codes: "03 - Março" gives "03" and "001 - PREFEITURA"
    // gives "001".
    MES1 = mes.left(2).toStdString();
    const std::string codEmp = entidade.left(3).toStdString();
    {
        const int empresa = numeroEntidade(codEmp);
        auto c =
            conexao_->query("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ?", {db::param(empresa)});
        TIPO_IDPESSOA = c.next() ? static_cast<int>(c.integer(0)) : 0;
    }
    IDPESSOA = IDPESSOA_RETORNAR(codEmp);
    if (util::Aparado(IDPESSOA).empty()) {
        sink_.show(MessageKind::Warning, kMsgSemCodigoTce);
        return FimExecucao::SemCodigoTce;
    }
    // The lock is looked up by court code and month, so this check must follow the lines that set
    // IDPESSOA and MES1.
    if (VERIFICA_TRAVA(*conexao_, IDPESSOA, MES1, exercicio_, sink_))
        return FimExecucao::MesTravado;

    // VerificaOpcoes, when set, decides alone; otherwise the window's ticks are searched. With
    // neither, the run ends as NadaMarcado.
    const bool algumMarcado = VerificaOpcoes ? VerificaOpcoes() : Tela && [this] {
        for (const auto& d : itensAtualizacao())
            if (Tela->marcado(d.item)) return true;
        return false;
    }();
    if (!algumMarcado) {
        sink_.show(MessageKind::Warning, kMsgSelecioneOpcao);
        return FimExecucao::NadaMarcado;
    }
    // A family whose selection does not exist yet must not be half-run.
    for (const auto& d : itensAtualizacao())
        if (!d.implementado && Tela && Tela->marcado(d.item)) {
            sink_.show(MessageKind::Warning, QStringLiteral("\"") + QString::fromUtf8(d.legenda) +
                                                 QStringLiteral("\": ") + kNaoImplementado);
            return FimExecucao::NaoImplementado;
        }

    // Cleared only once the checks have passed, so a refused run leaves the previous log in place.
    // The state below must be set before the loop, because materializarRotina reads the entity and
    // the opening and closing flags.
    if (Tela) Tela->limparMemo();
    CbEnt = codEmp;
    CbMes = MES1;
    CbMes_Index = IndexMes;
    CkAbertura = abertura;
    CkEncerramento = encerramento;

    try {
        bool seguir = true;
        for (const auto& d : itensAtualizacao()) {
            if (!seguir) break;
            if (!Tela || !Tela->marcado(d.item)) continue;
            // The inner break leaves the current item's routines; 'seguir' then ends the outer
            // loop before the next item.
            for (auto nome : d.rotinas)
                if (!(seguir = executarRotina(nome))) break;
        }
    } catch (const std::exception& e) {
        flagErroAtualizacao() = 1;
        sink_.show(MessageKind::Warning, textoDoErro(e));
    }
    // The flag is used instead of 'seguir', which stays true after a skipped routine and after an
    // exception.
    const bool ok = flagErroAtualizacao() == 0;
    sink_.show(MessageKind::Warning, ok ? kMsgSucesso : kMsgErro);
    return ok ? FimExecucao::Sucesso : FimExecucao::Erro;
}

} // namespace kavro::seq
