#include "db/demo/demo.h"

#include "db/demo/valores_demo.h"

namespace kavro::demo {

// The city hall's contracts of the exercise: the office material bought by the February
// auction (a supply contract signed in March), the paving of the Avenida Central that the
// federal agreement of April pays (signed in April, a further signatory, a partner of the
// contractor not in the person registry) and a price-registration minute of May for the health
// agreement of the transfer system, published without its vehicle. Their additive terms: value
// and term together in June, a term extension in August typed without its year, a value
// addition in September and another kind in October, published without its vehicle. The
// accountant signs every contract.
void preencherContratos(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    const std::string aa = "/" + std::to_string(ano);
    db::Transaction tx = ctx.conexao.begin();
    tx.execute("UPDATE TABEMPRESA SET CPF_CONT = '390.533.447-05', NOME_CONT = ? WHERE EMPRESA = 1",
               {s("ANA PAULA FERREIRA")});
    tx.execute("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO,"
               " FOLHA_INCORP) VALUES (2, '39053344705', ?, ?, 4128999, 'PR', '85800000', 'N',"
               " 'N')",
               {s("ANA PAULA FERREIRA"), s("PRAÇA DA MATRIZ, 100")});

    auto contrato = tx.prepare(
        "INSERT INTO CONTRATOS (CODIGO, ANO, CONTRATONUM, ATAREGPRECO, EMPRESA, CODIF, DTASSI,"
        " OBJETO, VIGENI, VIGENF, REGEXE, SUBCON, TIPOCO, TIPOFORPAG, MULTA_RESCISORIA,"
        " MULTA_INADIMPLENCIA, GARANT, VALCON, NUMLIC, TCE_CODORGAOOFICIAL, DTPUBL)"
        " VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A supply contract of the February auction, signed on the 12th of its month.
    const auto contratoDeFornecimento = [&](const std::string& codigo, const std::string& numero,
                                            int mes) {
        contrato.execute({codigo,
                          n(ano),
                          numero,
                          std::string("N"),
                          n(102),
                          dt(ano, mes, 12),
                          s("FORNECIMENTO DE MATERIAL DE EXPEDIENTE PARA AS SECRETARIAS"),
                          dt(ano, mes, 12),
                          dt(ano, 12, 31),
                          std::string("5"),
                          std::string("N"),
                          n(3),
                          std::string("1"),
                          nulo(),
                          s("MULTA DE 0,5% AO DIA DE ATRASO NA ENTREGA"),
                          std::string("CA"),
                          reais(1550000),
                          n(801),
                          n(1),
                          dt(ano, mes, 15)});
    };
    contratoDeFornecimento("15" + aa, "15" + std::to_string(ano), 3);
    contrato.execute({"22" + aa,
                      n(ano),
                      "22" + std::to_string(ano),
                      std::string("N"),
                      n(101),
                      dt(ano, 4, 20),
                      s("PAVIMENTAÇÃO ASFÁLTICA E DRENAGEM DA AVENIDA CENTRAL - 2,4 KM"),
                      dt(ano, 5, 2),
                      dt(ano + 1, 4, 30),
                      std::string("1"),
                      std::string("S"),
                      n(2),
                      std::string("2"),
                      s("MULTA RESCISÓRIA DE 10% DO VALOR CONTRATADO"),
                      nulo(),
                      std::string("SG"),
                      reais(132000000),
                      nulo(),
                      n(2),
                      dt(ano, 4, 24)});
    contrato.execute({"31" + aa,
                      n(ano),
                      "31" + std::to_string(ano),
                      std::string("S"),
                      n(103),
                      dt(ano, 5, 9),
                      s("REGISTRO DE PREÇOS DE PEÇAS PARA AMBULÂNCIAS"),
                      dt(ano, 5, 9),
                      dt(ano + 1, 5, 8),
                      std::string("5"),
                      std::string("N"),
                      n(3),
                      std::string("1"),
                      nulo(),
                      nulo(),
                      nulo(),
                      reais(4800000),
                      nulo(),
                      nulo(),
                      dt(ano, 5, 13)});
    tx.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (801, 801)");
    tx.execute("UPDATE CADCONV SET NUMERO = ? WHERE CONVENIO = 3", {"22" + aa});
    tx.execute("UPDATE CADCONV SET NUMERO = ? WHERE CONVENIO = 2", {"31" + aa});
    tx.execute("INSERT INTO CPFCONTRATOS (CONTRATO, CPF) VALUES (?, '111.444.777-35')",
               {"22" + aa});

    auto dotacao = tx.prepare("INSERT INTO CONTRATOS_DOTACAO (CONTRATO, FICHA, CATEC, CODLO, CFPRO,"
                              " VALOR) VALUES (?, ?, ?, '010201', '04.122.0010.2001', ?)");
    dotacao.execute({"15" + aa, n(8001), std::string("3.3.90.30.16.00"), reais(1000000)});
    dotacao.execute({"15" + aa, n(8001), std::string("3.3.90.30.16.00"), reais(550000)});
    dotacao.execute({"22" + aa, n(8001), std::string("4.4.90.51.91.00"), reais(132000000)});
    dotacao.execute({"31" + aa, n(8002), std::string("3.3.90.30.39.00"), reais(4800000)});

    // Above the small demo, three more supply contracts for every size out of the February
    // auction, signed in the months after it in turn, each on its appropriation.
    for (int k = 1; k <= escalar(ctx.opcoes, 0, 3); ++k) {
        const std::string codigo = std::to_string(100 + k) + aa;
        const int mes = 3 + (k - 1) % 10;
        contratoDeFornecimento(codigo, std::to_string(100 + k) + std::to_string(ano), mes);
        dotacao.execute({codigo, n(8001), std::string("3.3.90.30.16.00"), reais(1550000)});
    }

    auto aditivo =
        tx.prepare("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, TIPOHIST, VALOR,"
                   " DATAENCERRAMENTO, DESCRICAO, TCE_CODORGAOOFICIAL, DTPUBLICACAO)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    aditivo.execute({"22" + aa, "1" + aa, dt(ano, 6, 10), s("98 - ACRÉSCIMO DE VALOR E PRAZO"),
                     reais(13200000), dt(ano + 1, 7, 31),
                     s("AMPLIAÇÃO DA DRENAGEM EM 300 M E PRORROGAÇÃO POR TRÊS MESES"), n(2),
                     dt(ano, 6, 14)});
    aditivo.execute({"22" + aa, std::string("2"), dt(ano, 8, 5), s("5 - PRORROGAÇÃO DE PRAZO"),
                     nulo(), dt(ano + 1, 9, 30), s("CHUVAS ACIMA DA MÉDIA EM JULHO"), n(2),
                     dt(ano, 8, 9)});
    aditivo.execute({"15" + aa, "1" + aa, dt(ano, 9, 9), s("1 - ACRÉSCIMO DE VALOR"), reais(387500),
                     nulo(), s("ACRÉSCIMO DE 25% DOS ITENS DE PAPELARIA"), n(1), dt(ano, 9, 12)});
    aditivo.execute({"15" + aa, "2" + aa, dt(ano, 10, 14), s("99 - OUTROS"), nulo(), nulo(),
                     s("ALTERAÇÃO DO ENDEREÇO DE ENTREGA"), nulo(), nulo()});
    tx.commit();
}

} // namespace kavro::demo
