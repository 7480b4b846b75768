/*
 * Holds two fixed tables of navigation buttons, one for each page of the main window, and hands
 * them out as read-only spans. A row gives the group, the padded caption, two further texts and,
 * where needed, the way of opening. No row carries an action: that is attached later through
 * adicionarBotao() or adicionarBotaoPca(), which find the button by group and caption. Those two
 * texts therefore act as a key, and changing one here means changing the registering call as well.
 */
#include "shell/ui/navegacao.h"

namespace kavro::ui {
namespace {

using M = ModoAbertura;

// Written once so that the rows of a group carry the very same text. A registration with another
// spelling matches no declared button and ends up in a group of its own.
constexpr const char* kGerador = "Gerador - SIMAM";
constexpr const char* kConfiguracoes = "Configurações";
constexpr const char* kCadastros = "Módulo Cadastros";
constexpr const char* kPlanejamento = "Módulo Planejamento";
constexpr const char* kPatrimonio = "Módulo Patrimônio";
constexpr const char* kLicitacoes = "Módulo Licitações";
constexpr const char* kContabil = "Módulo Contábil";

// Only outer blanks are padding: legendaExibida() turns "  Atualizar Seq.  \n  Arquivos     " into
// "Atualizar Seq.\nArquivos", but "Gerador  Mensal " keeps its two inner blanks. An "&" belongs to
// the caption too; on a Qt button it marks the shortcut letter, as in "&Receitas" for Alt+R. Rows
// that name no mode take the default of BotaoNavegacao.
constexpr BotaoNavegacao kSimAm[] = {
    {kGerador, "Gerador  Mensal ", "Gerador Mensal",
     "Gera os arquivos da remessa mensal do SIM-AM de uma entidade."},
    {kGerador, " Log de Erros      ", "Log de Erros",
     "Imprime o log de erros da última geração de cada módulo.", M::Menu},
    {kGerador, "Gerador Diário   ", "Gerador Diário",
     "Gera os arquivos diários de licitações (Movimento Diário)."},
    {kGerador, "Inconsistências  ", "Inconsistências",
     "Verifica as regras do TCE sem gerar os arquivos.", M::Modal},
    {kGerador, "  Atualizar Seq.  \n  Arquivos     ", "Atualizar Sequências",
     "Numera cronologicamente os registros do mês antes da geração."},
    {kConfiguracoes, "Entidades          ", "Configurações da Entidade",
     "Dados das entidades enviados ao TCE.", M::Interna},
    {kConfiguracoes, "Trava Atu. Seq.  ", "Trava de Atualização de Sequências",
     "Trava os meses já enviados ao TCE."},
    {kConfiguracoes, "Bloco de Notas  ", "Bloco de Notas",
     "Editor de texto preferido para abrir os arquivos da remessa."},
    {kConfiguracoes, "Dados Enviados", "Dados Enviados",
     "Cadastros já enviados ao TCE e as marcas de envio.", M::Interna},
    {kConfiguracoes, "Gerenciar Sequ. ", "Gerenciador de Sequências",
     "Últimos números de cada arquivo por entidade e mês."},
    {kCadastros, "Pessoas                 ", "Cadastro de Pessoas",
     "Cadastro único de pessoas do arquivo PessoaAM.", M::Interna},
    {kCadastros, "Leis e Atos             ", "Leis e Atos",
     "Cadastro de leis e atos com seus códigos do TCE."},
    {kCadastros, "Lei Diária                ", "Lei de Diárias", "Leis de diárias do exercício."},
    {kCadastros, "Leis Diversas        ", "Leis Diversas", "Leis diversas do exercício."},
    {kCadastros, "Órgão Oficial         ", "Órgão Oficial", "Órgãos oficiais de publicação.",
     M::Interna},
    {kCadastros, "Resp. Módulos    ", "Responsáveis pelos Módulos",
     "Responsáveis por cada módulo da remessa."},
    {kPlanejamento, "Relacionar             \n  Fontes               ", "Relacionar Fontes",
     "Relaciona os códigos de aplicação às fontes padrão do TCE."},
    {kPlanejamento, "Unidade Medida  ", "Unidades de Medida",
     "Relaciona as unidades de medida às do TCE."},
    {kPlanejamento, "Ind. Exerc. Ant.  ", "Indicadores de Exercícios Anteriores",
     "Indicadores de exercícios anteriores.", M::Modal, true},
    {kPlanejamento, "Alter. de Ações    ", "Alteração de Ações", "Ajustes das ações do PPA."},
    {kPlanejamento, "Meta Física Realiz.", "Metas Físicas Realizadas",
     "Metas físicas realizadas das ações."},
    {kPatrimonio, "Tipo de Bens         ", "Relação de Tipo de Bem",
     "Relaciona os tipos de bem do KOLV ao detalhamento do TCE."},
    {kPatrimonio, "Alter. Patrimônio ", "Alteração do Cadastro de Bens",
     "Corrige o tipo de bem dos bens patrimoniais."},
    {kLicitacoes, "Parecer Licitação", "Parecer de Licitação",
     "Corrige os pareceres das licitações."},
    {kLicitacoes, "Situa. Licitação    ", "Situação da Licitação",
     "Licitações de exercícios anteriores enviadas na abertura do exercício.", M::Modal},
    {kLicitacoes, "Ficha Licitação     ", "Ficha de Licitação",
     "Fichas orçamentárias dos itens das licitações."},
    {kLicitacoes, "Enviar Licitação  ", "Envio de Licitação", "Mês de envio das licitações."},
    {kContabil, " Liquid. de RAP     ", "Liquidação de Restos a Pagar",
     "Liquidação de restos a pagar."},
    {kContabil, " &Transferência       ", "Transferências Bancárias",
     "Transferências entre contas bancárias."},
    {kContabil, "&Ord. Pgto.              ", "Cheques das Ordens de Pagamento",
     "Cheques das ordens de pagamento."},
    {kContabil, "&Receitas                ", "Receitas", "Lançamentos de receita."},
    {kContabil, "Portal Transparência", "Portal da Transparência",
     "Dados do portal da transparência."},
};

// The last two rows declare a group without a button: their other texts are null, so a reader must
// test the caption before using it. "Log de Erros" and "Entidades" also stand in the SIM-AM table,
// so a caption identifies a button only together with its page.
constexpr BotaoNavegacao kSimPca[] = {
    {"Gerador TXT", "Gerador TXT", "Gerador TXT", "Gerador do SIM-PCA."},
    {"Gerador TXT", "Log de Erros", "Log de Erros", "Log de erros do SIM-PCA."},
    {kConfiguracoes, "Entidades", "Configurações da Entidade",
     "Dados das entidades enviados ao TCE.", M::Interna},
    {kConfiguracoes, "Trava   Sistema", "Trava de Atualização de Sequências",
     "Trava os meses já enviados ao TCE."},
    {"Relacionamentos", nullptr, nullptr, nullptr},
    {"Cadastros", nullptr, nullptr, nullptr},
};

} // namespace

// The span takes its length from the array, so a new row needs no count changed. The table lives
// as long as the program, and the caller may keep the span.
std::span<const BotaoNavegacao> navegacaoSimAm() {
    return kSimAm;
}

std::span<const BotaoNavegacao> navegacaoSimPca() {
    return kSimPca;
}

} // namespace kavro::ui
