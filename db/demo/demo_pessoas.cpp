/*
 * Fills a demo database with people and companies, in one transaction that is committed at the
 * end. Suppliers come from a fixed table plus a generated batch whose size follows the options;
 * authorizer, inspectors, user, municipalities and registry rows are written out one by one. The
 * same person recurs in several tables, linked only by repeated literals, so a changed document or
 * name must be changed everywhere it appears. Accented text goes through the code page conversion
 * before it is bound, while plain ASCII is bound directly.
 */
#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <cstdio>

namespace kavro::demo {
namespace {

db::Param s(const char* utf8) {
    return utf8ToCp1252(utf8);
}
// Widens to 64 bits before the parameter is built, so integers are bound with one type.
db::Param n(int v) {
    return std::int64_t{v};
}

// Check digits of a CPF from its first nine digits, for the bulk suppliers.
std::string cpfCompleto(long long base) {
    // The base must not be negative: a minus sign would be taken for a digit in the sums below.
    // The modulo keeps at most nine digits.
    char d[12];
    std::snprintf(d, sizeof d, "%09lld", base % 1000000000LL);
    std::string r(d, 9);
    // The second pass runs over ten digits, so it depends on the check digit appended by the
    // first.
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += (r[i] - '0') * (n + 1 - i);
        // A remainder of 10 becomes 0 through the last modulo. For base 210007919 the sums are 121
        // and 150, giving 0 and 4, hence 21000791904.
        r.push_back(static_cast<char>('0' + soma * 10 % 11 % 10));
    }
    return r;
}

// Field order matters, because the table below is filled by position.
struct Fornecedor {
    // Fixed codes stay below 1000; the generated suppliers start at 1001.
    int codif;
    const char* codtip;
    // Punctuation is mixed on purpose of matching: 104 and 105 hold the same CPF, one with dots
    // and dash and one as bare digits.
    const char* insmf;
    const char* nome;
    const char* ender;
    const char* cep;
};

// Suppliers; a wrong CNPJ, a repeated CPF and one without address are deliberate.
constexpr Fornecedor kFornecedores[] = {
    {101, "01", "45.997.418/0001-53", "CONSTRUTORA HORIZONTE LTDA", "AV. BRASIL, 1500 - CENTRO",
     "85800-100"},
    {102, "01", "19.131.243/0001-97", "PAPELARIA SÃO JOSÉ LTDA", "RUA XV DE NOVEMBRO, 230",
     "85800-200"},
    {103, "01", "60.701.190/0001-05", "AUTO PEÇAS IGUAÇU LTDA", "RUA PARANÁ, 77", "85800-300"},
    {104, "02", "529.982.247-25", "JOSÉ ANTÔNIO PEREIRA", "RUA DAS ARAUCÁRIAS, 12", "85800-400"},
    {105, "02", "52998224725", "JOSÉ ANTÔNIO PEREIRA ME", "RUA DAS ARAUCÁRIAS, 12", "85800-400"},
    {106, "02", "153.509.460-56", "MARIA DE LOURDES GONÇALVES", "", ""},
    {107, "02", "99999999999", "CONSUMIDOR NÃO IDENTIFICADO", "", ""},
    {108, "02", "714.287.938-60", "JOÃO BATISTA DE OLIVEIRA", "RUA SANTA CATARINA, 450",
     "85800-500"},
    {900, "01", "76.543.210/0001-91", "MUNICÍPIO DE VILA ESPERANÇA DO SUL", "PRAÇA DA MATRIZ, 100",
     "85800-000"},
};

} // namespace

// Persons not under the court's jurisdiction: the suite tables the import reads and the
// registry as a clerk would leave it after importing suppliers, authorizers and inspectors
// (and typing two persons by hand, one with a CPF that fails its check digits); one supplier
// carries a CNPJ with wrong check digits, which the file reports as it stands.
void preencherPessoas(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    tx.execute("UPDATE CADCLI SET CEP = '85800-000'");
    // Code 900 is the municipality's own supplier row, inserted further down in this transaction.
    tx.execute("UPDATE TABEMPRESA SET CODIF = 900, CPF_TESOU = '390.533.447-05', NOME_TESOU = ? "
               "WHERE EMPRESA = 1",
               {s("ANA PAULA FERREIRA")});

    auto fornecedor = tx.prepare("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME, ENDER, CEP, UF, "
                                 "CODCIDADE) VALUES (?, ?, ?, ?, ?, ?, 'PR', '4128999')");
    for (const auto& f : kFornecedores)
        fornecedor.execute({n(f.codif), std::string(f.codtip), std::string(f.insmf), s(f.nome),
                            s(f.ender), std::string(f.cep)});
    // Size 1 gives 20 extra suppliers, coded 1001 to 1020.
    const int extras = 20 * ctx.opcoes.tamanho;
    for (int i = 1; i <= extras; ++i) {
        char nome[64];
        std::snprintf(nome, sizeof nome, "PRESTADOR DE SERVIÇOS %04d", i);
        // The step of 7919 gives each supplier a different nine-digit base, and so a different
        // CPF.
        fornecedor.execute({n(1000 + i), std::string("02"), cpfCompleto(210000000LL + i * 7919LL),
                            s(nome), s("RUA DO COMÉRCIO, S/N"), std::string("85800-900")});
    }
    // Both codes must exist among the fixed suppliers: the company 101 and the person 108.
    tx.execute("INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (101, 108)");

    tx.execute("INSERT INTO TABAUTORIZADOR (CODIGO, CPF, NOME) VALUES (1, '111.444.777-35', ?)",
               {s("CARLOS EDUARDO SANTOS")});
    tx.execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES (1, '123.456.789-09', ?, "
               "'PR-45.678/D')",
               {s("ENG. ROBERTO LIMA")});
    // The registry row for this name ends in 01 instead of 00, so the two documents do not match.
    tx.execute("INSERT INTO CADFISCAL (CODIGO, CPF, NOME, CREA) VALUES (2, '987.654.321-00', ?, "
               "'PR-98.765/D')",
               {s("ENGª. LUCIANA MACHADO")});
    tx.execute("INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('CONTADOR', ?, '390.533.447-05')",
               {s("ANA PAULA FERREIRA")});
    tx.execute("INSERT INTO PT_CADPATS (CODIGO, NOME_SET, CPF_SET, RESPONSA_SET) VALUES "
               "(1, ?, '111.444.777-35', ?)",
               {s("ALMOXARIFADO CENTRAL"), s("CARLOS EDUARDO SANTOS")});
    tx.execute("INSERT INTO DESPES_SERVPUB (FICHA, DOC, NOME) VALUES (1, '153.509.460-56', ?)",
               {s("MARIA DE LOURDES GONÇALVES")});
    auto municipio =
        tx.prepare("INSERT INTO TABMUNICIPIO (CODIGO, NOMECIDADE, UF) VALUES (?, ?, ?)");
    // Same code as the city constant in the supplier insert.
    municipio.execute({std::string("4128999"), s("VILA ESPERANÇA DO SUL"), std::string("PR")});
    municipio.execute({std::string("4106902"), s("CURITIBA"), std::string("PR")});
    municipio.execute({std::string("4108304"), s("FOZ DO IGUAÇU"), std::string("PR")});
    municipio.execute({std::string("4205407"), s("FLORIANÓPOLIS"), std::string("SC")});

    auto pessoa =
        tx.prepare("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, "
                   "ENVIADO, DTCAD, FOLHA_INCORP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const db::Timestamp cadastro{db::Date{ctx.ano, 1, 10}, 0};
    // The city code is taken as a parameter rather than an int so that a row can pass null; UF is
    // fixed to PR.
    auto registrar = [&](int tipo, const std::string& doc, const char* nome, const char* ender,
                         db::Param ibge, const char* cep, const char* enviado, const char* folha) {
        pessoa.execute({n(tipo), doc, s(nome), s(ender), std::move(ibge), std::string("PR"),
                        std::string(cep), std::string(enviado), cadastro, std::string(folha)});
    };
    registrar(3, "45997418000153", "CONSTRUTORA HORIZONTE LTDA", "AV. BRASIL, 1500 - CENTRO",
              n(4128999), "85800100", "S", "N");
    registrar(3, "19131243000197", "PAPELARIA SÃO JOSÉ LTDA", "RUA XV DE NOVEMBRO, 230", n(4128999),
              "85800200", "N", "N");
    registrar(3, "60701190000105", "AUTO PEÇAS IGUAÇU LTDA", "RUA PARANÁ, 77", n(4128999),
              "85800300", "N", "N");
    registrar(2, "52998224725", "JOSÉ ANTÔNIO PEREIRA", "RUA DAS ARAUCÁRIAS, 12", n(4128999),
              "85800400", "N", "N");
    // Supplier 106 again, likewise without address, and the one row with the last flag set to S.
    registrar(2, "15350946056", "MARIA DE LOURDES GONÇALVES", "", db::Null{}, "", "N", "S");
    registrar(2, "11144477735", "CARLOS EDUARDO SANTOS", "PRAÇA DA MATRIZ, 100", n(4128999),
              "85800000", "N", "N");
    registrar(2, "12345678909", "ENG. ROBERTO LIMA", "PRAÇA DA MATRIZ, 100", n(4128999), "85800000",
              "N", "N");
    // Typed by hand with a slip in the last digit: the file reports it, nothing corrects it.
    registrar(2, "98765432101", "ENGª. LUCIANA MACHADO", "RUA CURITIBA, 9", n(4128999), "85800-600",
              "N", "N");
    // Type 4 carries free text as its document, unlike the digit-only values of types 2 and 3.
    registrar(4, "OAB-PR 12345", "DR. PAULO HENRIQUE ALVES", "RUA DA JUSTIÇA, 3", n(4128999),
              "85800700", "N", "N");
    tx.commit();
}

} // namespace kavro::demo
