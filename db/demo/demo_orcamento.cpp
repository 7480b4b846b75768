/*
 * Seeds the demo's budget in a single transaction, working from two constant tables. One pass
 * writes each organ with its central unit, another writes the programmes, and a numbered loop then
 * spreads appropriations over both tables by remainder, with nothing random, so the same options
 * give the same rows. Two hand-written rows close the run: an appropriation and a plan action,
 * each incomplete on purpose.
 */
#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <cstdio>

namespace kavro::demo {
namespace {

struct Orgao {
    const char* poder;
    const char* orgao;
    const char* nome;
    int empresa;
};

// Row order matters, because the appropriation loop picks organs by position. PODER and ORGAO
// identify an organ only together, since '01' appears under both powers.
constexpr Orgao kOrgaos[] = {
    {"1", "01", "GABINETE DO PREFEITO", 1},
    {"1", "02", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO", 1},
    {"1", "03", "SECRETARIA MUNICIPAL DE EDUCAÇÃO", 1},
    {"1", "04", "SECRETARIA MUNICIPAL DE SAÚDE", 3},
    {"1", "05", "SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS URBANOS", 1},
    {"2", "01", "CÂMARA MUNICIPAL", 2},
};

// The loop draws from the first five rows only, so 9999 has to stay last to receive no ordinary
// appropriation.
constexpr const char* kProgramas[][2] = {
    {"0001", "GESTÃO ADMINISTRATIVA"}, {"0002", "PROCESSO LEGISLATIVO"},
    {"0010", "ENSINO FUNDAMENTAL"},    {"0020", "ATENÇÃO BÁSICA À SAÚDE"},
    {"0030", "INFRAESTRUTURA URBANA"}, {"9999", "RESERVA DE CONTINGÊNCIA"},
};

} // namespace

// Organs, units, programmes and appropriations of the budget; 'tamanho' multiplies the
// appropriations so that a benchmark can ask for a large municipality.
void preencherOrcamento(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    auto orgao = tx.prepare("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES (?, ?, ?)");
    auto unidade =
        tx.prepare("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES (?, ?, ?, ?)");
    for (const auto& o : kOrgaos) {
        orgao.execute({std::string(o.poder), std::string(o.orgao), utf8ToCp1252(o.nome)});
        unidade.execute({std::string(o.poder), std::string(o.orgao), std::string("001"),
                         utf8ToCp1252(std::string(o.nome) + " - UNIDADE CENTRAL")});
    }
    auto programa = tx.prepare("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES (?, ?)");
    for (const auto& p : kProgramas)
        programa.execute({std::string(p[0]), utf8ToCp1252(p[1])});

    auto desdis = tx.prepare(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
        "PROJATIV, VINCODIGO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, COMPFR_STN, DOTAC, EXTRA) "
        "VALUES (?, ?, ?, ?, '001', '04', '122', ?, ?, '00001', '3', '3', '90', '39', '0000', ?, "
        "'N')");
    const int fichas = dotacoesDoOrcamento(ctx.opcoes);
    for (int f = 1; f <= fichas; ++f) {
        // Appropriation 1 takes the second organ, 5 the chamber, and 6 wraps round to the first.
        // The chamber's are pinned to programme 0002 whatever the remainder.
        const Orgao& o = kOrgaos[f % std::size(kOrgaos)];
        const char* prog = o.poder[0] == '2' ? "0002" : kProgramas[f % 5][0];
        char projativ[8];
        std::snprintf(projativ, sizeof projativ, "%04d", 2000 + f % 50);
        // Deterministic amounts with cents: 1.000,00 to 100.999,99.
        const std::int64_t centavos = 100000 + (static_cast<std::int64_t>(f) * 7919 % 10000000);
        // For f = 1 the amount is 100000 + 7919 = 107919 cents, that is 1079.19. The product is
        // widened to 64 bits first because an int would overflow past f = 271181.
        desdis.execute({std::int64_t{f}, std::int64_t{o.empresa}, std::string(o.poder),
                        std::string(o.orgao), std::string(prog), std::string(projativ),
                        db::Decimal(centavos, 2)});
    }
    // A realistic fault: an appropriation typed without its funding source.
    tx.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
               "PROGRAMA, PROJATIV, VINCODIGO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, COMPFR_STN, "
               "DOTAC, EXTRA) VALUES (?, 1, '1', '03', '001', '12', '361', '0010', '2099', NULL, "
               "'3', '3', '90', '30', '0000', 25000, 'N')",
               {std::int64_t{fichas + 1}});
    // A plan action of the city hall still without appropriation.
    tx.execute("INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PROGRAMA, PROJATIV, ORGAO, UNIDADE) "
               "VALUES (1, 1, '0030', '1001', '05', '002')");
    tx.commit();
}

} // namespace kavro::demo
