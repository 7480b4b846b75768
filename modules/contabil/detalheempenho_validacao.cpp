/*
 * Validates the authoriser and the creditor of one commitment row and records a finding for each
 * failed check. DetalheEmpenho_MSG looks up the authoriser by power, organ and unit, then hands
 * the row to the creditor checks. A failed check does not stop the later ones, so one row can
 * collect several findings, each with text telling the clerk where to correct it.
 */
#include "modules/contabil/detalheempenho_validacao.h"

#include "engine/referencias.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/cadastros/pessoaam_registro.h"
#include "shell/cp1252.h"
#include "shell/util_documento.h"
#include "shell/util_texto.h"

namespace kavro::contabil {
namespace {

void semAutorizador(const engine::Registro& r, engine::Achados& achados) {
    achados.registrar(
        QStringLiteral("NÃO EXISTE AUTORIZADOR PARA O PODER, ÓRGÃO E UNIDADE INFORMADOS \r"
                       "NA FICHA DO EMPENHOINFORME O AUTORIZADOR PARA O PODER: ") +
            r.mensagem("PODER") + QStringLiteral(", ÓRGÃO: ") + r.mensagem("ORGAO") +
            QStringLiteral(" e UNIDADE: ") + r.mensagem("UNIDADE") +
            QStringLiteral("\r DENTRO DO CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE"),
        QStringLiteral("MÓDULO CONTAS - FICHA DO EMPENHO\r (EMPENHO Nº ") + r.mensagem("NEMPG") +
            QStringLiteral(" E FICHA Nº ") + r.mensagem("FICHA") + ")");
}

QString ondeCorrigirCredor(const engine::Registro& r, const QString& modulo,
                           const std::string& documento) {
    // The document comes as Windows-1252 bytes and needs converting, unlike the r.mensagem values,
    // which are joined as they are.
    return modulo + QStringLiteral("\r (EMPENHO Nº ") + r.mensagem("NEMPG") +
           QStringLiteral("\r  FICHA Nº ") + r.mensagem("FICHA") +
           QStringLiteral("\r  CÓD. FORNECEDOR Nº ") + r.mensagem("CODIF") +
           QStringLiteral("\r  DOCUMENTO FORNECEDOR Nº ") + fromCp1252(documento) + ")";
}

void verificarCredor(const engine::Registro& r, engine::Achados& achados) {
    const std::string tipo = cadastros::tipoDocumentoFornecedor(r);
    const std::string documento = cadastros::documentoFornecedor(r);
    // A blank document skips the check-digit tests but still goes through the registry lookup, so
    // it can produce both the "não existe" and the "não pode ser vazio" findings.
    const bool vazio = util::Texto_Em_Branco(documento);
    const QString pessoas = QStringLiteral("MÓDULO KAVRO - CADASTRO DE PESSOAS ");
    // std::stoi throws on an empty string, hence the 0 for a missing type; a type that is present
    // must begin with a number.
    if (!cadastros::Pessoa_Cadastrada(r.execucao().conexao(), tipo.empty() ? 0 : std::stoi(tipo),
                                      documento))
        achados.registrar(
            QStringLiteral("O Credor vinculado ao Empenho não existe no Cadastro de Pessoas."),
            ondeCorrigirCredor(r, pessoas, documento));
    // Type "2" is tested as a CPF and type "3" as a CNPJ; other types get no check-digit test.
    if (tipo == "2" && !vazio && !util::Valida_CPF(documento))
        achados.registrar(QStringLiteral("O CPF do Credor do Empenho é Inválido."),
                          ondeCorrigirCredor(r, pessoas, documento));
    if (tipo == "3" && !vazio && !util::Valida_CNPJ(documento))
        achados.registrar(QStringLiteral("O CNPJ do Credor do Empenho é Inválido."),
                          ondeCorrigirCredor(r, pessoas, documento));
    // This finding points to the supplier register, while the other three point to the person
    // registry.
    if (vazio)
        achados.registrar(
            QStringLiteral("O CPF/CNPJ do Credor do Empenho não pode ser vazio."),
            ondeCorrigirCredor(r, QStringLiteral("MÓDULO CONTAS - CADASTRO DE FORNECEDORES "),
                               documento));
}

} // namespace

std::optional<std::string> autorizadorDaFicha(const engine::Registro& r) {
    return engine::autorizador(r.execucao(), r.texto("PODER"), r.texto("ORGAO"),
                               r.texto("UNIDADE"));
}

void DetalheEmpenho_MSG(const engine::Registro& r, engine::Achados& achados) {
    // Only the presence of a value counts here; the authoriser's CPF itself is not examined.
    if (!autorizadorDaFicha(r)) semAutorizador(r, achados);
    verificarCredor(r, achados);
}

} // namespace kavro::contabil
