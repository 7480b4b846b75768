// "PessoaAM": the whole CPF/CNPJ registry of persons not under the court's jurisdiction,
// written on every run that selects it. Other document types stay out of the file.

#include "engine/layout.h"
#include "modules/cadastros/pessoaam_registro.h"
#include "modules/cadastros/pessoaam_validacao.h"
#include "shell/util_texto.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The municipality part of the IBGE code, without the two digits of the state.
std::string municipio(const Registro& r) {
    const std::string ibge = r.texto("IBGE");
    return ibge.size() > 2 ? ibge.substr(2, 5) : std::string();
}

const bool registrado = registrarLayout({
    .nome = "PessoaAM",
    .legenda = QStringLiteral("Cadastro das Pessoas Não Jurisdicionadas Do TCE."),
    // The in-memory copy that other modules' checks read follows the registry of this run.
    .preparo = [](Execucao& e, db::Transaction&) { recarregarPessoas(e.conexao()); },
    // Ordered by key so that the record numbers of the error log are the same on every run.
    .consulta = "SELECT TIPODOC, REPLACE(REPLACE(REPLACE(DOC, '.', ''), '-', ''), '/', '') AS DOC,"
                " NOME, ENDERECO, REPLACE(REPLACE(CEP, '-', ''), '.', '') AS CEP, IBGE, UF"
                " FROM PR_PESSOAAM WHERE TIPODOC IN (2, 3) ORDER BY 1, 2",
    .campos =
        {
            N("tpDocumento", 2, "TIPODOC"),
            S("nrDocumento", 15, "DOC"),
            S("nmPessoa", 100, "NOME"),
            S("dsEndereco", 250, "ENDERECO"),
            N("nrCEP", 8,
              [](const Registro& r) {
                  return std::string(util::Apara(r.texto("CEP")).substr(0, 8));
              }),
            N("cdIBGE", 5, municipio),
            S("sgUF", 2, "UF"),
        },
    .validarLinha = PessoaAM_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
