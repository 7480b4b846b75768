/*
 * Creates the demo's tenders and the records that hang on them, tied together by NUMLIC. The
 * tender rows come first, then sessions, allocations, items, participants, quotes, publications,
 * opinions and commission links, each through a statement prepared once. The later loop reuses
 * those statements to add invitations to larger demos, so they must stay in scope until it ends.
 * Several updates touch rows that other parts of the demo must already have written, such as
 * suppliers' partners, stock items and resource codes. A single commit closes the work.
 */
#include "db/demo/demo.h"

#include "db/demo/valores_demo.h"

namespace kavro::demo {
namespace {

// Takes the value as whole units of its last decimal place, which avoids floating point:
// dec(1550000, 2) is 15500.00 and dec(125000, 4) is 12.5000. A wrong scale shifts the amount by
// powers of ten without any error.
db::Param dec(std::int64_t unidades, int escala) {
    return db::Decimal(unidades, escala);
}

} // namespace

// The city hall's tenders of the exercise: a reverse auction noticed in February with its
// items, quotes, participants, publications, legal opinion, commission and an agreement's tied
// resource; an invitation in April; a dispensation discarded in May; two tenders of the year
// before still open, one of them marked for the opening remittance. A supplier's certificate
// of February and the partners of a bidding firm complete the procurement files.
void preencherLicitacoes(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    // Adding 100 and dropping the first digit keeps the leading zero of the two-digit year: 2005
    // gives 105 and then "05".
    const std::string aa = std::to_string(ano % 100 + 100).substr(1);
    db::Transaction tx = ctx.conexao.begin();

    // EMPRESA, REGISTROPRECO, OBRA and CHAMADAPUB are literals in the statement, so the bound
    // values skip them. When a row below is edited, its position must be counted against the
    // question marks, not against the column list.
    auto licitacao = tx.prepare(
        "INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, ANO, LICIT, MODLIC, COMP, DATAE,"
        " DTREAL, DTHOM, DTENV, MOTIVO, DISCR, DISCR7, DISCR9, PRAZOEX, REGISTROPRECO,"
        " EXECUCAO_OBRA, OBRA, CHAMADAPUB, PROCESSO, VALOR)"
        " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, 'N', 'N', ?, ?)");
    // The one tender with a DTHOM, and so the most complete sequence of dates: DATAE on 10
    // February, DTENV on the 24th, DTREAL on the 25th and DTHOM on 5 March.
    licitacao.execute({n(801), "000005/" + aa, n(5), n(ano), s("PREGÃO PRESENCIAL"),
                       std::string("PP01"), std::string("3"), dt(ano, 2, 10), dt(ano, 2, 25),
                       dt(ano, 3, 5), dt(ano, 2, 24), nulo(),
                       s("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA AS SECRETARIAS"),
                       s("MENOR PRECO"), s("30 DIAS APÓS A ENTREGA"), n(30), std::string("6"),
                       "123/" + std::to_string(ano), dec(1550000, 2)});
    licitacao.execute({n(802), "000011/" + aa, n(2), n(ano), s("CONVITE"), std::string("CCO2"),
                       std::string("1"), dt(ano, 4, 8), dt(ano, 4, 18), nulo(), dt(ano, 4, 17),
                       nulo(), s("CONTRATAÇÃO DE SERVIÇOS GRÁFICOS"), s("MENOR PRECO"),
                       s("15 DIAS"), n(15), std::string("6"), "210/" + std::to_string(ano),
                       dec(4800000, 2)});
    // The discarded tender has a MOTIVO, a COMP of "-1" and no date besides DATAE. It also gets no
    // session, item or participant below.
    licitacao.execute({n(803), "000014/" + aa, n(3), n(ano), s("DISPENSA DE LICITAÇÃO"),
                       std::string("DI01"), std::string("-1"), dt(ano, 5, 6), nulo(), nulo(),
                       nulo(), s("Demanda atendida pelo registro de preços estadual."),
                       s("AQUISIÇÃO DE PNEUS"), s("MENOR PRECO"), nulo(), nulo(), std::string("6"),
                       "250/" + std::to_string(ano), dec(900000, 2)});
    // One is subtracted before the remainder is taken, so an exercise of 2000 gives "99" for the
    // year before.
    const std::string aaAnterior = std::to_string((ano - 1) % 100 + 100).substr(1);
    licitacao.execute(
        {n(804), "000031/" + aaAnterior, n(31), n(ano - 1), s("CONCORRÊNCIA"), std::string("CON7"),
         std::string("2"), dt(ano - 1, 11, 10), dt(ano - 1, 12, 1), nulo(), dt(ano - 1, 11, 30),
         nulo(), s("PAVIMENTAÇÃO DA RUA DAS FLORES"), s("MENOR PRECO"), s("CONFORME MEDIÇÃO"),
         n(180), std::string("6"), "480/" + std::to_string(ano - 1), dec(98000000, 2)});
    licitacao.execute({n(805), "000034/" + aaAnterior, n(6), n(ano - 1), s("TOMADA DE PREÇOS"),
                       std::string("TOM3"), std::string("1"), dt(ano - 1, 12, 4), nulo(), nulo(),
                       dt(ano - 1, 12, 20), nulo(), s("AQUISIÇÃO DE MOBILIÁRIO ESCOLAR"),
                       s("MENOR PRECO"), s("30 DIAS"), n(30), std::string("6"),
                       "502/" + std::to_string(ano - 1), dec(6500000, 2)});
    tx.execute("UPDATE CADLIC SET ENVIOTCE = '00' WHERE NUMLIC = 804");

    // The session number is fixed at 1, and the participants, the proposal and the opinions below
    // use the same number. Only tenders 801 and 802 of the five above have a session.
    auto sessao = tx.prepare("INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (?, 1)");
    sessao.execute({n(801)});
    sessao.execute({n(802)});

    // The allocations of the items: an agreement's tied resource and one of the federal
    // transfer system.
    auto ficha = tx.prepare(
        "INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO,"
        " PROGRAMA, PROJATIV, VINGRUPO, VINCODIGO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,"
        " COMPFR_STN, DOTAC, EXTRA) VALUES (?, ?, 1, '1', '02', '001', '04', '122', '0010',"
        " '2001', '01', ?, '3', '3', '90', '30', '0000', 0, 'N')");
    // The two allocations differ only in their resource code, and FICHA doubles as the primary
    // key. The items below refer to them by these numbers.
    ficha.execute({n(8001), n(8001), std::string("00501")});
    ficha.execute({n(8002), n(8002), std::string("00601")});
    // This marks resource codes as tied but does not create them: the rows must already exist in
    // group '01', or the update matches nothing.
    tx.execute("UPDATE VINCODIGO SET VINCULADO = 'S' WHERE VINGRUPO = '01' AND VINCODIGO IN"
               " ('00501', '00601')");
    // Only empty sequences are filled, from the agreement's own number; those already set keep
    // their value.
    tx.execute("UPDATE CADCONV SET SEQ_ORDCRO = CONVENIO WHERE SEQ_ORDCRO IS NULL");

    tx.execute("UPDATE CADEST SET UNID1 = 'UN' WHERE CADPRO IN ('001.001', '001.002')");
    auto item = tx.prepare("INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC, FICHA, CADPRO, ELEMENTO,"
                           " DESDOBRO) VALUES (?, ?, ?, ?, ?, '30', '01')");
    // The two items of 801 share lot "1" but draw on different allocations, 8001 and 8002. The
    // item of 802 has no lot.
    item.execute({n(801), n(1), std::string("1"), n(8001), std::string("001.001")});
    item.execute({n(801), n(2), std::string("1"), n(8002), std::string("001.002")});
    item.execute({n(802), n(1), nulo(), n(8001), std::string("001.001")});

    auto participante = tx.prepare("INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO)"
                                   " VALUES (?, ?, 1, ?, ?)");
    participante.execute({n(801), n(101), std::string("A"), std::string("S")});
    participante.execute({n(801), n(102), std::string("A"), std::string("S")});
    // Supplier 103 covers two different outcomes: "I" and not qualified here, "N" but qualified in
    // tender 802.
    participante.execute({n(801), n(103), std::string("I"), std::string("N")});
    participante.execute({n(802), n(102), std::string("A"), std::string("S")});
    participante.execute({n(802), n(103), std::string("N"), std::string("S")});
    tx.execute("INSERT INTO CADPRO_PROPOSTA (NUMLIC, CODIF, SESSAO, STATUS) VALUES (801, 101, 1,"
               " 'C')");

    auto cotacao = tx.prepare("INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, STATUS, QUAN1,"
                              " VAUN1, VATO1) VALUES (?, ?, ?, ?, 'C', ?, ?, ?)");
    // Quantity has three decimals, unit price four and total two, so this row reads 10.000 x
    // 12.5000 = 125.00. SUBEM follows the price within an item: on item 1 supplier 101 has 1 and
    // supplier 102, at 13.9000, has 2, while on item 2 their order is reversed.
    cotacao.execute({n(801), n(101), n(1), n(1), dec(10000, 3), dec(125000, 4), dec(12500, 2)});
    cotacao.execute({n(801), n(102), n(1), n(2), dec(10000, 3), dec(139000, 4), dec(13900, 2)});
    cotacao.execute({n(801), n(102), n(2), n(1), dec(0, 3), dec(3000000, 4), dec(30000, 2)});
    cotacao.execute({n(801), n(101), n(2), n(2), dec(1000, 3), dec(3200000, 4), dec(32000, 2)});
    cotacao.execute({n(802), n(102), n(1), n(1), dec(1000, 3), dec(48000000, 4), dec(480000, 2)});

    auto publicacao = tx.prepare(
        "INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, DTPUB, NOMPUBL, CODIF) VALUES (?, ?, ?, ?, ?)");
    publicacao.execute({n(801), std::string("JORNAL"), dt(ano, 2, 11),
                        s("Jornal Gazeta do Sul, página 4"), n(110)});
    publicacao.execute({n(801), std::string("QUADRO DE AVISOS"), dt(ano, 2, 10),
                        s("Mural da Prefeitura"), nulo()});
    publicacao.execute(
        {n(802), std::string("QUADRO DE AVISOS"), dt(ano, 4, 8), s("Mural da Prefeitura"), nulo()});

    auto parecer = tx.prepare(
        "INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECER, PARECERRESP,"
        " PARECERRESPDOC, PARECERRESPTPDOC, PARECERDT, PK_PARECERLIC) VALUES (?, 1, 1, ?, ?,"
        " '111.444.777-35', 'C', ?, ?)");
    // The tender number also serves as PK_PARECERLIC, which leaves room for one opinion per
    // tender. A second one would need another key.
    parecer.execute({n(801), std::string("J"), s("CARLOS EDUARDO SANTOS"), dt(ano, 2, 20), n(801)});
    parecer.execute({n(802), std::string("T"), s("CARLOS EDUARDO SANTOS"), dt(ano, 4, 12), n(802)});

    // Both tenders are linked to commission 1, the code that preencherLeiAto gives to its first
    // commission. The members added below belong to that same commission.
    auto comissao = tx.prepare("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (?, 1)");
    comissao.execute({n(801)});
    comissao.execute({n(802)});
    auto membro = tx.prepare(
        "INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (1, ?, ?, ?, ?)");
    membro.execute({s("ANA PAULA FERREIRA"), std::string("390.533.447-05"), s("PRESIDENTE"),
                    s("SERVIDOR EFETIVO")});
    membro.execute({s("MARIA DE LOURDES GONÇALVES"), std::string("153.509.460-56"),
                    s("MEMBRO DE APOIO"), s("OUTRA FORMA DE VÍNCULO")});

    // Above the small demo, two more invitations for every size, noticed in the months in turn
    // as the April one: an item, two bidders, the winner's quote, the notice, the opinion and
    // the commission.
    for (int k = 1; k <= escalar(ctx.opcoes, 0, 2); ++k) {
        // Starting at 20001 keeps the generated tenders clear of 801 to 805.
        const std::int64_t numlic = 20000 + k;
        // The months run in a cycle: k = 1 falls in January, k = 12 in December and k = 13 in
        // January again. The fixed days used below, 8 to 18, exist in every month.
        const int mes = 1 + (k - 1) % 12;
        // Dropping the first digit of 1000000 + 100 + k pads the process number to six digits: k =
        // 1 gives "000101/" and the year. NUMPRO is then 101 and PROCESSO starts with 1001, clear
        // of the numbers used by the tenders written by hand.
        licitacao.execute({n(numlic), std::to_string(1000000 + 100 + k).substr(1) + "/" + aa,
                           n(100 + k), n(ano), s("CONVITE"), std::string("CCO2"), std::string("1"),
                           dt(ano, mes, 8), dt(ano, mes, 18), nulo(), dt(ano, mes, 17), nulo(),
                           s("CONTRATAÇÃO DE SERVIÇOS GRÁFICOS"), s("MENOR PRECO"), s("15 DIAS"),
                           n(15), std::string("6"),
                           std::to_string(1000 + k) + "/" + std::to_string(ano), dec(4800000, 2)});
        sessao.execute({n(numlic)});
        item.execute({n(numlic), n(1), nulo(), n(8001), std::string("001.001")});
        participante.execute({n(numlic), n(102), std::string("A"), std::string("S")});
        participante.execute({n(numlic), n(103), std::string("N"), std::string("S")});
        // Only supplier 102, the winner, gets a quote; supplier 103 takes part without one. The
        // amounts are those of the April invitation: 1.000 x 4800.0000 = 4800.00.
        cotacao.execute(
            {n(numlic), n(102), n(1), n(1), dec(1000, 3), dec(48000000, 4), dec(480000, 2)});
        publicacao.execute({n(numlic), std::string("QUADRO DE AVISOS"), dt(ano, mes, 8),
                            s("Mural da Prefeitura"), nulo()});
        parecer.execute(
            {n(numlic), std::string("T"), s("CARLOS EDUARDO SANTOS"), dt(ano, mes, 12), n(numlic)});
        comissao.execute({n(numlic)});
    }

    // This completes an existing partner record, so the link between firm 101 and partner 108 must
    // have been written earlier.
    tx.execute("UPDATE DESFOR_SOCIOS SET DT_JUNTACOMER = ?, NUMREGISTRO = '41200012345',"
               " TIPOREGISTRO = '1', CARGOSOCIO = '1' WHERE CODIF = 101 AND CODIF_SOCIO = 108",
               {dt(ano - 5, 6, 1)});
    // The certificate runs for six months, from 15 February to 15 August of the exercise, and the
    // year is also part of its document number.
    tx.execute("INSERT INTO DESFORCRC (CODIF, DATAEMICRC, DOCNUMCRC, TIPOCERT_TCE, DATAFIM)"
               " VALUES (101, ?, ?, '1', ?)",
               {dt(ano, 2, 15), "CND-" + std::to_string(ano) + "-0001", dt(ano, 8, 15)});
    tx.commit();
}

} // namespace kavro::demo
