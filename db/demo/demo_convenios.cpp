#include "db/demo/demo.h"
#include "db/demo/valores_demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {
namespace {

std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}

} // namespace

// The agreements as their court files read them: the school-transport agreement of the year
// before (federal, with the amendments the updater numbers), a health agreement captured by
// the transfer system, signed in May, and a federal agreement for paving signed in April with
// its situations; the federal source as a transfer source of federal agreements; and the
// counterpart and early execution carried into the exercise on 1 January.
void preencherConvenios(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    db::Transaction tx = ctx.conexao.begin();
    tx.execute("UPDATE PR_ASSOCIAFONTES SET ORIGEM = '03' WHERE CODIGO = 1501");
    tx.execute("UPDATE PR_ASSOCIAFONTES SET ORIGEM = '05' WHERE CODIGO = 1601");

    auto registro = tx.prepare(
        "UPDATE CADCONV SET NUMTERMO = ?, DATA = ?, DTVENC = ?, DTPUB = ?, NUMEDICAOPUB = ?,"
        " TIPOESFERA = 'F', TIPO = ?, ESPECIF = ?, VALOR = ?, VALORCONTRAPARTIDA = ?,"
        " METAFISICA = ? WHERE CONVENIO = ?");
    registro.execute({std::string("812/") + std::to_string(ano - 1), dt(ano - 1, 11, 20),
                      dt(ano + 1, 11, 20), dt(ano - 1, 11, 28), std::string("1874"),
                      std::string("5"),
                      t("TRANSPORTE ESCOLAR DOS ALUNOS DA ZONA RURAL - PNATE COMPLEMENTAR"),
                      reais(48000000), reais(4800000), reais(100), std::int64_t{1}});
    registro.execute({std::string("9045/") + std::to_string(ano), dt(ano, 5, 8), dt(ano + 2, 5, 8),
                      dt(ano, 5, 15), std::string("2013"), std::string("6"),
                      t("AQUISIÇÃO DE EQUIPAMENTOS PARA A UNIDADE BÁSICA DE SAÚDE"),
                      reais(25000000), reais(1250000), reais(100), std::int64_t{2}});
    auto federal = tx.prepare("INSERT INTO CADCONV (CONVENIO, EMPRESA, OBJETO, ANO, VINGRUPO,"
                              " VINCODIGO) VALUES (?, 1, ?, ?, '01', '00501')");
    federal.execute({std::int64_t{3}, t("PAVIMENTAÇÃO DA AVENIDA CENTRAL"), std::int64_t{ano}});
    registro.execute({std::string("903/") + std::to_string(ano), dt(ano, 4, 10), dt(ano + 1, 4, 10),
                      dt(ano, 4, 17), std::string("1987"), std::string("4"),
                      t("PAVIMENTAÇÃO ASFÁLTICA E DRENAGEM DA AVENIDA CENTRAL - 2,4 KM"),
                      reais(120000000), reais(12000000), reais(240), std::int64_t{3}});

    auto situacao = tx.prepare("INSERT INTO CADCONVSITUACAO (CONVENIO, SEQ, DTOPER, TIPO, MOTIVO)"
                               " VALUES (?, ?, ?, ?, ?)");
    situacao.execute({std::int64_t{3}, std::int64_t{1}, dt(ano, 4, 10), std::string("01"),
                      t("CONVÊNIO ASSINADO E PUBLICADO")});
    situacao.execute({std::int64_t{3}, std::int64_t{2}, dt(ano, 9, 2), std::string("02"),
                      t("OBRA PARALISADA POR CHUVAS - PRAZO SUSPENSO")});
    situacao.execute({std::int64_t{1}, std::int64_t{1}, dt(ano, 6, 12), std::string("03"),
                      t("CONVÊNIO ENCERRADO POR ADITIVO")});

    // Above the small demo, one more federal agreement for every size, signed in the months in
    // turn and published a week later.
    for (int k = 1; k <= escalar(ctx.opcoes, 0, 1); ++k) {
        const std::int64_t convenio = 1000 + k;
        const int mes = 1 + (k - 1) % 12;
        federal.execute({convenio, t("PAVIMENTAÇÃO DE VIAS URBANAS"), std::int64_t{ano}});
        registro.execute({std::to_string(convenio) + "/" + std::to_string(ano), dt(ano, mes, 10),
                          dt(ano + 1, mes, 10), dt(ano, mes, 17), std::string("2100"),
                          std::string("4"), t("PAVIMENTAÇÃO ASFÁLTICA DE VIAS URBANAS"),
                          reais(30000000 + k * 1000), reais(3000000), reais(100), convenio});
        situacao.execute({convenio, std::int64_t{1}, dt(ano, mes, 10), std::string("01"),
                          t("CONVÊNIO ASSINADO E PUBLICADO")});
    }

    // The first amendment adds value, the second closes, the third does both.
    auto aditivo = tx.prepare("UPDATE CADCONVADITAMENTO SET TERMO = ?, VALOR = ?,"
                              " DATAENCERRAMENTO = ?, DESCRICAO = ? WHERE CONVENIO = 1"
                              " AND ADITAMENTO = ?");
    aditivo.execute({std::string("1"), reais(3600000), db::Null{},
                     t("ACRÉSCIMO DE DUAS ROTAS ESCOLARES"), std::int64_t{1}});
    aditivo.execute({std::string("2"), db::Null{}, dt(ano, 12, 31),
                     t("ANTECIPAÇÃO DO ENCERRAMENTO"), std::int64_t{2}});
    aditivo.execute({db::Null{}, reais(900000), dt(ano, 12, 20),
                     t("ACRÉSCIMO FINAL E ENCERRAMENTO"), std::int64_t{3}});

    auto movimento = tx.prepare("INSERT INTO CADCONVMOV (ID, CONVENIO, VINCODIGO, TIPOEXECANTEC,"
                                " VALOR, DTLAN) VALUES (?, 1, ?, ?, ?, ?)");
    movimento.execute(
        {std::int64_t{1}, std::string("00001"), std::string("01"), reais(1500000), dt(ano, 1, 1)});
    movimento.execute(
        {std::int64_t{2}, std::string("00001"), std::string("01"), reais(250000), dt(ano, 1, 1)});
    movimento.execute(
        {std::int64_t{3}, std::string("00001"), std::string("02"), reais(800000), dt(ano, 1, 1)});
    movimento.execute({std::int64_t{4}, std::string("00001"), std::string("02"), reais(300000),
                       dt(ano, 3, 15)}); // of the exercise: no opening balance
    tx.commit();
}

} // namespace kavro::demo
