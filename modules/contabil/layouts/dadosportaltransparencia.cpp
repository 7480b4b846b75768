// "DadosPortalTransparencia": what the entity published on its transparency portal in the
// month, from the table the clerk keeps in the XML store.

#include "engine/layout.h"
#include "modules/contabil/portaltransparencia.h"
#include "shell/cp1252.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The program opens the client parameters without a database context (as the suite's
// single-context databases have it): the rows the window keeps carry that context.
constexpr int kSemContexto = -1;

// A table never entered is no month without publication: no file at all goes to the court,
// and the finding says where to enter it.
void cadastrado(Execucao& execucao, AchadosArquivo& achados) {
    XmlStore store(execucao.sessao().conexao, kSemContexto);
    if (store.XML_DB_EXISTE(caminhoPortal(execucao.sessao().pastaDados))) return;
    achados.registrar(0, QStringLiteral("O cadastro do Portal da Transparência não foi digitado!"),
                      QStringLiteral("No módulo KAVRO, acesse o menu Cadastros >> Contábil >> "
                                     "Portal Transparência."));
}

TabelaLinhas doMes(Execucao& execucao) {
    const Sessao& s = execucao.sessao();
    const ContextoRemessa& c = execucao.contexto();
    std::vector<DadoPortal> linhas;
    ConjuntoPortal conjunto(linhas);
    XmlStore(s.conexao, kSemContexto).LOAD_XML_DB(conjunto, caminhoPortal(s.pastaDados));
    TabelaLinhas tabela({"ANO", "MES", "PUBLICADADOS", "LINKPORTAL"});
    const QString ano = QString::fromStdString(c.exercicioTexto());
    const QString mes = QString::fromStdString(c.mesTexto());
    for (const DadoPortal& l : linhas)
        if (l.DB == kSemContexto && l.ANO == ano && l.MES == mes && l.EMPRESA == c.empresa)
            tabela.linha({toCp1252(l.ANO), toCp1252(l.MES), toCp1252(l.PUBLICADADOS),
                          toCp1252(l.LINKPORTAL)});
    return tabela;
}

const bool registrado = registrarLayout({
    .nome = "DadosPortalTransparencia",
    .legenda = QStringLiteral("DadosPortalTransparencia"),
    .requisito = cadastrado,
    .linhas = doMes,
    .campos = {codigoEntidade(), N("nrAno", 4, "ANO"), N("nrMes", 2, "MES"),
               S("inPublicaDados", 1, "PUBLICADADOS"), S("dsLinkPortal", 250, "LINKPORTAL")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
