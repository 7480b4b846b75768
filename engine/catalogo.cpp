/*
 * Holds the fixed list of court files, module by module, and decides which of them a run
 * generates. Constant tables of rows are turned, on the first call of catalogo(), into one shared
 * read-only Catalogo that the lookups read. Selection has two steps: caixasMarcadas() ticks the
 * boxes that suit the remittance kind and the entity type, then gerar() is asked about each file,
 * with or without a box, against those ticks. Row order matters: it numbers the files and orders
 * the results, and the module rows must follow the numeric values of Modulo, because lookups index
 * by them.
 */
#include "catalogo.h"

#include <unordered_map>
#include <unordered_set>

namespace kavro::catalogo {

namespace {

// Presets and the kind of box of a row of the table below.
enum Marca : unsigned {
    // Ticked by the opening preset. The monthly preset does not look at this mark, so a row such
    // as PlanoContabil is ticked in a monthly run too.
    Abertura = 1u << 0,
    // Ticked by the closing preset. The two rows that carry it, MovimentoContabilMensal and
    // DiarioContabilidade, carry Abertura as well, which is why the marks are bits that combine
    // and not a single choice.
    Encerramento = 1u << 1,
    Reenvio = 1u << 2,
    // Read by the monthly preset alone, which leaves the file unticked when the entity type is 2.
    NaoTipo2 = 1u << 3,
    // Gives the entry Caixa::Oculta, unless SemCaixa or SempreSelecionado is set too: those are
    // tested first.
    Oculta = 1u << 4,
    SemCaixa = 1u << 5,          // no box: follows the box of the companion named in the row
    SempreSelecionado = 1u << 6, // no box: generated at every run
};

// One row of a module's table, filled by position. The two masks stand side by side and are both
// plain unsigned, so a reading written in the place of the marks would compile and silently tick
// the wrong presets. That is why rows with readings but no marks spell out the 0, as LeiAto does.
struct Linha {
    // Must not be null and must be unique over all the modules, since both the lookup by name and
    // the ticked boxes go by name alone.
    const char* nome;
    const char* descricao; // nullptr for a file without a box
    unsigned marcas = 0;
    // Copied into the catalogue entry as it is; the selection code below does not consult it.
    // Liquidacao, for one, has LeAbertura without the Abertura mark, so the opening preset does
    // not tick it.
    unsigned leituras = 0;
    // A box-less file has no row of its own in the selection list, so it follows this box
    // explicitly instead of whatever row a previous lookup left current. "InexistenciaOrgaoOficial"
    // and "DescarteLicitacao" follow the file generated just before them; "AcaoXAcao2012" follows
    // "CorrelacaoAcao", the box of the plan-action correlation it opens, rather than
    // "PrevisaoInicialDespesa": the file is not for entities of type 2, and a box that stays
    // checked for them must not bring it back.
    const char* acompanha = nullptr;
};

// The court's own captions, typing slips and double spaces included: the search box of the
// selection page matches what the user sees.
constexpr Linha cadastros[] = {
    {"PessoaAM", "Cadastro das Pessoas Não Jurisdicionadas Do TCE"},
    {"LeiAto", "Leis/atos Vinc. com os respc. escopos", 0, LeTipoEntidade},
    {"InexistenciaDocumentoPessoa", "Cad. de Estrangeiros. e Contribuintes sem Documento"},
    {"DocumentoPessoaAM", "Cad. Outros Doc. Pessoas do SIM-AM"},
    {"PublicacaoOrgaoOficial", "Públicação de Leis/Atos no Órgão Oficial do Município"},
    {"CadastroSecretario", "Cadastro dos secretários", NaoTipo2},
    {"BaixaSecretario", "Baixa de Responsabilidade  do Cadastro  de Secretários", NaoTipo2},
    {"OrgaoOficial", "Órgão Oficial de Publicações"},
    {"BaixaOrgaoOficial", "Baixa do Órgao Oficial de Públicações."},
    {"InexistenciaOrgaoOficial", nullptr, SemCaixa, 0, "BaixaOrgaoOficial"},
    {"ResponsavelModulo", "Responsável Módulo Sistema SIM-AM"},
    {"BaixaResponsavelModulo", "Baixa dos Responsáveis Módulo Sistema SIM-AM"},
};

// No row here carries Abertura, Encerramento or Reenvio, so among the presets only the monthly one
// selects from this table. AcaoXAcao2012 stands before CorrelacaoAcao, the box it follows; that
// works because the companion is looked up by name after the ticks have been worked out for the
// whole catalogue.
constexpr Linha planejamento[] = {
    {"FonteReceita", "Fontes de Recursos das Entidades", 0, LeAbertura},
    {"ConsolidacaoLOA", "Consolicação da LOA", 0, LeAbertura | LeTipoEntidade},
    {"ProjetoAtividade", "Projetos, Atividades e Operações Especiais"},
    {"CorrelacaoAcaoXProjetoAtividade", "Correlação das Ações com a LOA"},
    {"Orgao", "Órgãos"},
    {"Unidade", "Unidades"},
    {"ProgramaLOA", "Programas da LOA"},
    {"AtualizacaoPrevisaoDespesa",
     "Atualização Monetária da Previsão Inicial da Despesa Orçamentária"},
    {"AlteracaoOrcamentaria", "Alterações Orçamentárias"},
    {"AtoAlteracaoOrcamentaria", "Atos de Alteração Orçamentária"},
    {"PlanoDespOrcamentaria", "Plano de Contas da Despesa Orçamentária das Entidades"},
    {"PrevisaoAtualizadaReceita", "Atualização da Receita Orçamentária."},
    {"PlanoRecOrcamentaria", "Plano de Contas da Receita Orçamentária das Entidades"},
    {"PrevisaoInicialReceita", "Previsão Incial da Receita Orçamentária"},
    {"RevisaoPrevisaoInicialReceita", "Revisão da Previsão Inicial da Receita Orçamentária"},
    {"AutorizacaoCreditoAdicional", "Autorização para Abertura de Créditos Adicionais na LOA"},
    {"ExclusaoCreditoAdicional",
     "Autorização para Abertura de Créditos Adicionais - Excluídos dos Limites"},
    {"ProgramacaoFinanceira", "Programação Financeira e Cronograma Mensal de Desembolso"},
    {"Programa", "Cadastro de Programas", NaoTipo2},
    {"MovimentoPrograma", "Cadastro de Movimentação dos Programas", NaoTipo2},
    {"Indicador", "Cadastro de Indicadores", NaoTipo2},
    {"MovimentoIndicador", "Cadastro de Movimentação de Dados dos Indicadores", NaoTipo2},
    {"MedidaEsperadaIndicador", "Cadastro de Medidas Anuais Esperadas dos Indicadores", NaoTipo2},
    {"ProgramaXIndicador", "Vinculação dos Programas com Respctivos Indicadores", NaoTipo2},
    {"CancelamentoProgramaXIndicador", "Cancelamento do Vínculo dos Programas com os Indicadores",
     NaoTipo2},
    {"Acao", "Cadastro de Ações", NaoTipo2},
    {"MovimentoAcao", "Cadastro da Movimentação das Ações", NaoTipo2},
    {"AcaoXPrograma", "Ações Vinculadas com os Respectivos Programas", NaoTipo2},
    {"CancelamentoAcaoXPrograma", "Cancelamento do Vínculo das Ações com os Programas", NaoTipo2},
    {"AcaoAno", "Cadastro das Ações Anuais Vinculadas com os Programas", NaoTipo2},
    {"MovimentoAcaoAno", "Cadastro do Movimento das Ações Anuais com os Programas", NaoTipo2,
     LeAbertura},
    {"RiscosFiscaisLDO", "Demontrativos dos Riscos Fiscais e Providências.", NaoTipo2},
    {"MetasAnuaisLDO", "Demonstrativo - Metas Anuais", NaoTipo2},
    {"RenunciaReceitaLDO", "Demonstrativo VII - Estimativa e Compensação da Renúncia da Receita",
     NaoTipo2},
    {"ExpansaoDespesaContinuada",
     "Demonstrativo VIII - Expansão das Despesas Obrigatórias de Caráter Continuado", NaoTipo2},
    {"PrevisaoInicialDespesa", "Previsão Inicial da Despesa Orçamentária", 0, LeTipoEntidade},
    {"AcaoXAcao2012", nullptr, NaoTipo2 | SemCaixa, LeAbertura, "CorrelacaoAcao"},
    {"CorrelacaoAcao", "Correlação das Ações dos Planos", NaoTipo2},
    {"CancelamentoCorrelacaoAcao", "Cancelamento da Correlação das Ações Anuais", NaoTipo2},
    {"AcaoNaoCorrelacionada", "Ações dos Instrumentos de Planejamento sem Correlação", NaoTipo2},
    {"CorrelacaoAcaoAno", "Correlação dos Valores Anuais das Ações", NaoTipo2},
    {"CancelamentoCorrelacaoAcaoAno", "Cancelamento da Correlação das Ações anuais", NaoTipo2},
    {"AcaoAnoNaoCorrelacionada", "Ações Anuais dos Instrumentos de Planejamento sem Correlação",
     NaoTipo2},
    {"LeiCreditoAdicional", "Leis e Atos Específicos Autorizatórios para Abertura de Créditos "
                            "Adicionais, Exceto LOA e LDO"},
    {"CancelamentoCorrelacaoAcaoXProjetoAtividade",
     "Cancelamento Corrrelação dos Planos com Projeto Atividade."},
    {"AvaliacaoAcaoAno", "Avaliação Anual das Ações do PPA", NaoTipo2},
    {"AvaliacaoIndicadorAno", "Avaliação Anual dos Indicadores do PPA", NaoTipo2},
    {"ProjecaoReceita", "Projeção Receitas", NaoTipo2},
    {"RevisaoPrevisaoInicialDespesa", "Revisão da Previsão Inicial da Despesa Orçamentária"},
    {"RevisaoAlteracaoOrcamentaria", "Revisão das Alterações Orçamentárias"},
};

// The one table with closing files. Rows without marks are ticked by the monthly preset only,
// while the two SempreSelecionado rows at the end come out in a run of any kind, even when no box
// of this module is ticked.
constexpr Linha contabil[] = {
    {"PlanoContabil", "Plano de Contas Contábil das Entidades", Abertura},
    {"AlteracaoContaContabilEntreExercicios", "Alteração de Conta Contábil Entre Exercícios",
     Abertura},
    {"MovimentoContabilMensal",
     "Movimento Contábil Mensal para Elaboração do Balancete de Verificação Mensal",
     Abertura | Encerramento, LeAbertura | LeEncerramento},
    {"SaldoExercicioAnteriorContaDeposito",
     "Saldo Contábil Inicial das Contas de Depósitos em Consignação por Fonte de Recurso Apurado "
     "em 31/12 do Ano Anterior",
     Abertura, LeAbertura},
    {"SaldoExercicioAnteriorRealizavel",
     "Saldo Contábil Inicial das Contas do Realizável por Fonte de Recursos Apurado em 31/12 do "
     "Ano Anterior",
     Abertura, LeAbertura},
    {"DiarioContabilidade", "Diário de Contabilidade", Abertura | Encerramento,
     LeAbertura | LeEncerramento},
    {"RealizacaoMensalReceitaFonte",
     "Realização Mensal da Receita Orçamentária Por Fonte de Recursos"},
    {"EstornoRealizacaoMensalReceitaFonte",
     "Estorno da Realização Mensal da Receita Orçamentária por Fonte de Recursos"},
    {"Empenho", "Empenhos"},
    {"DetalheEmpenho", "Detalhes Empenhos Emitidos do Exercício"},
    {"DadoComplementarEmpenho", "Dados Complementares de Empenhos"},
    {"InscricaoRAP", "Restos a Pagar Inscritos do Exercício e de Exercícios Anteriores", Abertura,
     LeAbertura},
    {"EmpenhoXLicitacao", "Vinculação dos Empenhos do Exercício com Licitações"},
    {"EstornoEmpenho", "Estorno de Empenhos do Exercício e Cancelamento de Restos a Pagar"},
    {"Liquidacao", "Liquidação de Empenhos do Exercício e de Restos a Pagar", 0, LeAbertura},
    {"DocumentoFiscalLiquidacao",
     "Documentos Fiscais de Liquidação de Empenhos do Exercício e de RAP"},
    {"LiquidacaoQuantitativaEmpenho", "Liquidação Quantitativa de Empenhos do Exercício e de RAP"},
    {"EstornoLiquidacao", "Estorno de Liquidação de Empenhos do Exercício e de RAP"},
    {"EstornoDocumentoFiscalLiquidacao",
     "Estorno de Liquidação de Empenhos do Exercício e de RAP X Documentos Fiscais"},
    {"EstornoLiquidacaoQuantitativaEmpenho",
     "Estorno Liquidação Quantitativa dos Empenhos do Exercício e RAP"},
    {"Pagamento", "Pagamentos de Empenhos do Exercício e RAP"},
    {"EstornoPagamento", "Estorno de Pagamento de Empenhos do Exercício e de RAP"},
    {"Divida", "Cadastro de Atos de Empréstimos, Financiamentos e Parcelamentos"},
    {"SaldoAnteriorDivida",
     "Saldo do Exercício Anterior de Empréstimos, Financiamentos e Pacelamentos", Abertura},
    {"IngressoAtualizacaoDivida",
     "Ingressos e Atualizações dos Empréstimos, Financiamentos e Parcelamentos"},
    {"BaixaDivida", "Baixa dos Empréstimos, Financiamentos e Parcelamentos"},
    {"EstornoBaixaDivida", "Estorno de Baixas dos Empréstimos, Financiamentos e Parcelamentos"},
    {"Convenio", "Cadastro de Convênios Federais", NaoTipo2},
    {"SituacaoConvenio", "Sitação dos Convênios Federais", NaoTipo2},
    {"ConvenioXFonte", "Vinculação de Convênios Federais com as Fontes de Recursos", NaoTipo2,
     LeAbertura},
    {"FonteXConvenioSIT",
     "Vinculação de Convênios com as Respectivas Fontes de Recursos – Convênios Captados pelo SIT",
     NaoTipo2},
    {"MovimentoRealizavel", "Movimentação das Contas do Realizável"},
    {"EstornoMovimentoRealizavel", "Estorno do Movimento do Realizável"},
    {"ReversaoEstornoEmpenho",
     "Reversão de Estorno de Empenhos do Exercício e de Cancelamento de RAP"},
    {"DepositoRestituivelPassivo",
     "Movimento de Depósitos e Valores Restituíveis do Passivo Financeiro"},
    {"EstornoDepositoRestituivelPassivo",
     "Estorno do Movimento de Depósitos e Valores Restituíveis do Passivo Financeiro"},
    {"TransferenciaFinanceira", "Transferências Financeiras"},
    {"AditivoConvenio", "Aditivos de Convênios Federais", NaoTipo2},
    {"CancelamentoAditivoConvenio", "Cancelamento de Aditivos de Convênios Federais", NaoTipo2},
    {"ContrapartidaExecAntConvenio",
     "Contrapartida e Execução Antecipada de Convênios com Recursos Próprios", NaoTipo2},
    {"EmpenhoXConvenio", "Vinculação dos Empenhos com Convênios Federais", NaoTipo2},
    {"EmpenhoXConvenioSIT", "Vinculação dos Empenhos com Convênios, Captados pelo SIT", NaoTipo2},
    {"ContrapartidaExecAntConvenioSIT",
     "Contrapartida e Execução Antecipada com Recursos Próprios de Convênios Captados pelo SIT",
     NaoTipo2},
    {"RegularizacaoTransferenciaSIT",
     "Regularização do Identificador de Transf. da Contrapartida e Execução Antecipada dos "
     "Convênios – SIT.",
     NaoTipo2},
    {"EstornoContrapartidaExecAntConvenioSIT",
     "Estorno de Contrapartida e Execução Antecipada com Recursos Próprios de Convênios Captados "
     "pelo SIT.",
     NaoTipo2},
    {"EstornoContrapartidaExecAntConvenio",
     "Estorno de Contrapartida e Execução Antecipara de Convênios com Recursos Próprios", NaoTipo2},
    {"Diaria", "Controle de Diárias"},
    {"EmpenhoXContrato", "Vinculação dos Empenhos com os Contratos e Atas de Registros de Preços"},
    {"DespesaNaoEmpenhada", "Despesas Deixadas de Empenhar"},
    {"EstornoDespesaNaoEmpenhada", "Estorno/Cancelamento de Despesas Deixadas de Empenhar"},
    {"ApropriacaoDespesaNaoEmpenhada", "Apropriação Orçamentária de Despesas não Empenhadas"},
    {"PagamentoDespesaNaoEmpenhada", "Pagamento de Despesas Deixadas de Empenhar"},
    {"EstornoPagamentoDespesaNaoEmpenhada",
     "Estorno de Pagamento de Despesas Deixadas de Empenhar"},
    {"ExecucaoAntecipadaOperacaoCredito",
     "Contrapartida e Execução Antecipada de Operações de Créditos com Recursos Próprios"},
    {"EstornoExecucaoAntecipadaOperacaoCredito", "Estorno da Contrapartida e Execução Antecipada "
                                                 "de Operações de Créditos com Recursos Próprios"},
    {"EstornoIngressoAtualizacaoDivida",
     "Estorno de Ingressos e de Atualização dos Empréstimos, Financiamentos e Parcelamentos"},
    {"SaldoExercicioAnteriorContrapExecAntecipada",
     "Saldo do Exercício Anterior de Contrapartida ou Execução Antecipada de Convênios e Operações "
     "de Créditos",
     Abertura, LeAbertura},
    {"RegistroPermutativoStatusDivida", "Registro Permutativo do Status da Dívida", Oculta},
    {"EstornoRegistroPermutativoStatusDivida",
     "Estorno do Registro Permutativo do Status da Dívida", Oculta},
    {"ReversaoFonteRestituivel",
     "Reversão do Saldo da Fonte de Recursos de Cancelamento de Valores Restituíveis "},
    {"EstornoReversaoFonteRestituivel",
     "Estorno da Reversão do Saldo da Fonte de Recursos de Cancelamento de Valores Restituíveis"},
    {"EmpenhoCOVID", "EMPENHOS – (COVID-19)"},
    {"DadosPortalTransparencia", nullptr, SempreSelecionado},
    {"DadosComplementaresEmendas", nullptr, SempreSelecionado},
};

// The only table that feeds the resend preset. 19 of its 20 rows carry Reenvio, and
// DadosComplementaresLicitacao is the one left out. DescarteLicitacao has no box, so in selecao()
// it comes along because SituacaoLicitacao is ticked, not because of its own mark.
constexpr Linha licitacoes[] = {
    {"SituacaoLicitacao", "Situação dos Processos Licitatórios", Reenvio,
     LeAbertura | LeReenvio | SoLicitacoesReenvio},
    {"DescarteLicitacao", nullptr, Reenvio | SemCaixa, 0, "SituacaoLicitacao"},
    {"LicitacaoXFuncionalProgramatica",
     "Cadastro de Dotações Orçamentárias dos Editais de Licitações", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"MapaEditalLicitacao", "Mapa dos Editais de Licitações e Referência de Preços", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"PublicacaoEditalLicitacao", "Publicação dos Editais de Licitações", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"PublicacaoEditalLicitacaoMural", "Publicação dos Editais de Licitações em Mural Próprio",
     Reenvio, LeReenvio | SoLicitacoesReenvio},
    {"ParticipanteLicitacao", "Cadastro dos Participantes em Licitações", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"ConvidadoLicitacao", "Cadastro dos Convidados para os Processos Licitatórios", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"SituacaoParticipanteLicitacao", "Situação dos Participantes em Licitações", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"ParecerLicitacao", "Pareceres de Processos Licitatórios", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"QuadroSocietario", "Quadro Societário de Participantes dos Processos Licitatórios", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"PropostaLicitacao", "Cadastro das Propostas dos Participantes dos Processos Licitatórios",
     Reenvio, LeReenvio | SoLicitacoesReenvio},
    {"LicitacaoXConvenio", "Licitações X Convênios", Reenvio, LeReenvio | SoLicitacoesReenvio},
    {"LicitacaoXAcao", "Licitações X Ações da Lei do PPA", Reenvio | NaoTipo2},
    {"VencedorLicitacao", "Cadastro dos Vencedores e Credenciados para os Processos Licitatórios",
     Reenvio, LeReenvio | SoLicitacoesReenvio},
    {"CancelamentoVencedorLicitacao",
     "Cancelamento de Vencedores e Credenciados para os Processos Licitatórios", Reenvio},
    {"DadosComplementaresLicitacao",
     "Dados Complementares de Licitações para Atender o Mural de Licitações"},
    {"Certidao", "Cadastro de Certidões", Reenvio, LeReenvio},
    {"ComponenteComissaoLicitacao",
     "Cadastro dos Componentes das Comissões dos Processos Licitatórios", Reenvio,
     LeReenvio | SoLicitacoesReenvio},
    {"LicitacaoXConvenioSIT", "Licitações X Convênios – SIT", Reenvio},
};

// In an opening the first five rows are selected: four through the Abertura mark and
// AlteraDadosContaBancariaBACEN because it is generated at every run. In a closing or a resend
// that last one is all this module gives.
constexpr Linha tesouraria[] = {
    {"ContaBancariaBACEN", "Contas Bancárias da Entidades", Abertura, LeAbertura},
    {"AlteraDadosContaBancariaBACEN", nullptr, SempreSelecionado},
    {"ContaBancariaBACENXFonteReceita", "Contas Bancárias das Entidades X Fonte de Receita",
     Abertura, LeAbertura},
    {"SaldoAnteriorContaBancaria",
     "Saldo Contábil das Contas Bancárias Apurado em 31/12 do Exercício Anterior", Abertura,
     LeAbertura},
    {"SaldoAnteriorCaixa", "Saldo Contábil da Conta Caixa Apurado em 31/12 do Exercício Anterior",
     Abertura, LeAbertura},
    {"MovimentoDiarioCaixa", "Movimento Diário da Conta Caixa"},
    {"MovimentoDiarioContaBancaria", "Movimento Diário das Contas Bancárias"},
    {"ContaBancariaCredor", "Contas Bancárias de Credores/Fornecedores"},
    {"DesativacaoContaBancaria", "Desativação de Contas Bancárias das Entidades"},
    {"ReversaoDesativacaoContaBancaria",
     "Reversão da Desativação de Contas Bancárias das Entidades"},
    {"ResponsavelContaBancaria",
     "Responsáveis pela Movimentação das Contas Bancárias das Entidades"},
    {"BaixaResponsavelContaBancaria",
     "Baixa de Responsabilidade pela Movimentação das Contas Bancárias das Entidades"},
    {"MovimentoMensalContaBancaria", "Movimento Contábil Mensal das Contas Bancárias"},
    {"EstornoMovimentoDiarioContaBancaria", "Estorno do Movimento Diário das Contas Bancárias"},
    {"SaldoMensalExtratoBancario", "Saldo Mensal dos Extratos das Contas Bancárias"},
    {"EstornoMovimentoDiarioCaixa", "Estorno de Movimento Diário da Conta Caixa"},
    {"CompensacaoMovimento", "Confirmação da Compensação do Movimento Bancário"},
    {"ConciliacaoBancaria", "Conciliação Bancária Mensal"},
    {"RegularizacaoMovimentoDiarioContaBancaria",
     "Regularização do Movimento Diário das Contas Bancárias", 0, LeTipoEntidade},
};

// Here and in the obras, contratos, controle and tributario tables no row has a mark, so the
// monthly preset ticks them all, whatever the entity type, and the other presets tick none.
constexpr Linha patrimonio[] = {
    {"Bem", "Cadastro de Bens", 0, LeAbertura},
    {"VeiculoEquipamento", "Detalhe de Veículos e Equipamentos"},
    {"MovimentacaoBem", "Movimentação dos Bens Patrimoniais"},
    {"EstornoMovimentacaoBem", "Estorno do Movimento dos Bens Patrimoniais"},
    {"DetalheBem", "Detalhe dos Bens Patrimoniais"},
    {"EstornoDetalheBem", "Estorno do Detalhe dos Bens Patrimoniais"},
    {"LocalizacaoImovel", "Localização dos Bens Imóveis"},
};

constexpr Linha obras[] = {
    {"EmpenhoXIntervencao", "Vinculação dos Empenhos com as Obras Públicas"},
    {"AssociacaoLocalidadeAnterior", "Localidade Anterior", 0, LeAbertura},
    {"AssociacaoIntervencaoAnterior", "Intervenção Anterior", 0, LeAbertura},
    {"Intervencao", "Intervenção"},
    {"IntervencaoXBem", "Intervenção X Bem"},
    {"ResponsabilidadeTecnica", "Responsabilidade Técnica"},
    {"PlanilhaOrcamento", "Planilha de Orçamento"},
    {"MatriculaINSS", "Matrícula de Obra no INSS"},
    {"CancelamentoMatriculaINSS", "Cancelamento de Matrícula de Obra no INSS"},
    {"CNDObra", "CND de Obra"},
    {"Acompanhamento", "Acompanhamento"},
    {"Medicao", "Medição"},
    {"PlanilhaExecucaoIndiretaContrato", "Planilha de Orçamento de Contrato"},
    {"PlanilhaExecucaoIndiretaAditivo", "Planilha de Orçamento de Aditivo de Contrato"},
    {"ExecucaoIndiretaContrato", "Execução Indireta - Contrato"},
    {"ExecucaoIndiretaAditivo", "Execução Indireta - Aditivo"},
    {"Paralisacao", "Paralisação"},
    {"DocumentoAcompanhamento", "Documentos de Acompanhamento"},
    {"AcaoXIntervencao", "Intervenção X Ação do Planejamento"},
};

constexpr Linha contratos[] = {
    {"Contrato", "Contratos e Atas de Registro de Preços"},
    {"ContratoXConvenio", "Vinculação dos Contratos e Atas com os Respectivos Convênios Firmados "
                          "com Órgãos Federais e Entre Municípios"},
    {"ParteContrato", "Pessoas dos Contratos e Atas de Registro de Preços"},
    {"ValorContratado", "Valores dos Contratos e Atas de Registro de Preços por Contratado"},
    {"RecursoOrcamentarioContrato", "Recursos Orçamentários dos Contratos"},
    {"ContratoXLicitacao", "Vinculação dos Contratos e Atas com as Respectivas Licitações"},
    {"NumeroAditivoContrato",
     "Cadastro dos Números dos Aditivos dos Contratos e Atas de Registro de Preços"},
    {"AditivoContrato", "Aditivos dos Contratos e Atas de Registro de Preços"},
    {"AditivoValorContrato", "Valores dos Aditivos dos Contratos e Atas de Registro de Preços"},
    {"AditivoPrazoContrato", "Aditivos de Prazos dos Contratos e Atas de Registro de Preços"},
    {"AditivoCessaoContrato", "Aditivos de Cessão dos Contratos e Atas de Registro de Preços"},
    {"AditivoSubContratacao",
     "Aditivos de Subcontratação dos Contratos e Atas de Registro de Preços"},
    {"AditivoRescisaoContrato", "Aditivos de Rescisão dos Contratos e Atas de Registro de Preços"},
    {"AditivoRedimensionamentoContrato", "Aditivo de Redimensionamento de Contrato"},
    {"OutroAditivoContrato", "Outros Aditivos dos Contratos e Atas de Registro de Preços"},
    {"PublicacaoContrato", "Publicação dos Extratos dos Contratos e Atas de Registro de Preços"},
    {"PublicacaoAditivoContrato",
     "Publicação dos Extratos e Aditivos dos Contratos e Atas de Registro de Preços"},
    {"ContratoXConvenioSIT",
     "Vinculação dos Contratos e Atas com os Respectivos Convênios Controlados pelo SIT"},
};

constexpr Linha controle[] = {
    {"HodometroHorimetro",
     "Cadastro de Hodômetro e Horímetro dos Veículos Próprios e de Terceiros"},
    {"ConsumoCombustivel", "Consumo de Combustível de Veículos Próprios e de Terceiros"},
    {"EntradaExtraCombustivel", "Entradas Extraorçamentárias de Combustíveis"},
    {"SaidaExtraCombustivel", "Saídas Extraorçamentárias de Combustíveis"},
    {"EstoqueCombustivel", "Estoque de Combustível"},
};

constexpr Linha tributario[] = {
    {"DiarioArrecadacao", "Diário Geral de Arrecadação"},
    {"EstornoDiarioArrecadacao", "Estorno de Receita do Diário Geral de Arrecadação"},
};

// The constant description of a module, from which Catalogo builds the public ModuloCatalogo and
// the module's files. The rows are held as a span over the tables above, which have static
// storage, so nothing is copied until the catalogue is built.
struct DefinicaoModulo {
    // Must equal the row's position in 'definicoes'; modulo() and arquivosDoModulo() index by this
    // value and do not search for it.
    Modulo id;
    const char* operacao;
    const char* nome;
    const char* grupo;
    // Independent of the position in the table: Contabil has tag 19 and is the third row. Do not
    // use it as an index.
    int tag;
    const char* logErro;
    const char* aba;
    std::span<const Linha> linhas;
};

// Modules that share a tab name the same constant, so that their tab texts cannot drift apart.
// Like the other captions, these are turned into QString with fromUtf8(), so the literals have to
// reach the program as UTF-8 or the accents are lost.
constexpr const char* abaCadastros = "Tabelas Cadastrais/Orçamento";
constexpr const char* abaPatrimonio = "Patrimônio/Obras/Contratos";
constexpr const char* abaTesouraria = "Tesouraria/Controle Interno/Tributário/Licitações";
constexpr const char* abaContabil = "Módulo Contábil";

// The position of a row is its index in 'modulos' and in 'porModulo', so a row inserted, removed
// or moved without the same change in Modulo makes lookups answer for the wrong module. Folha has
// no files and empty captions, but its row has to stay: without it Tributario would slide down one
// index. The order here is also the order of the modules in each list of files.
const DefinicaoModulo definicoes[] = {
    {Modulo::Cadastros, "GERA_CADASTROS", "Cadastros", "TABELAS CADASTRAIS", 10, "ERROLOG_CAD.XML",
     abaCadastros, cadastros},
    {Modulo::Planejamento, "GERA_PLANEJAMENTO", "Planejamento", "MÓDULO PLANJ./ORÇAMENTO", 11,
     "ERROLOG_PLA.XML", abaCadastros, planejamento},
    {Modulo::Contabil, "GERA_CONTABIL", "Contábil", "MÓDULO CONTÁBIL", 19, "ERROLOG_CON.XML",
     abaContabil, contabil},
    {Modulo::Licitacoes, "GERA_LICITACOES", "Licitações", "MÓDULO LICITAÇÕES", 17,
     "ERROLOG_LIC.XML", abaTesouraria, licitacoes},
    {Modulo::Tesouraria, "GERA_TESOURARIA", "Tesouraria", "MÓDULO TESOURARIA", 15,
     "ERROLOG_TES.XML", abaTesouraria, tesouraria},
    {Modulo::Patrimonio, "GERA_PATRIMONIO", "Patrimônio", "MÓDULO PATRIMÔNIO", 12,
     "ERROLOG_PAT.XML", abaPatrimonio, patrimonio},
    {Modulo::Obras, "GERA_OBRAS", "Obras Públicas", "MÓDULO OBRAS PÚBLICAS", 14, "ERROLOG_OBR.XML",
     abaPatrimonio, obras},
    {Modulo::Contratos, "GERA_CONTRATOS", "Contratos", "MÓDULO CONTRATOS", 13, "ERROLOG_CTR.XML",
     abaPatrimonio, contratos},
    {Modulo::Controle, "GERA_CONTROLE", "Controle Interno", "MÓDULO CONT. INTERNO", 16,
     "ERROLOG_INT.XML", abaTesouraria, controle},
    {Modulo::Folha, "GERA_FOLHA", "", "", 0, "ERROLOG_FOL.XML", "", {}},
    {Modulo::Tributario, "GERA_TRIBUTARIO", "Tributário", "MÓDULO TRIBUTÁRIO", 18,
     "ERROLOG_TRB.XML", abaTesouraria, tributario},
};

std::string_view vista(const char* texto) {
    // Building a string_view from a null pointer is undefined behaviour, and 'acompanha' is null
    // in the rows that follow no other box, so null becomes an empty view.
    return texto ? std::string_view(texto) : std::string_view();
}

// The tables in the form the rest of the program reads. 'porModulo' and 'porNome' point into
// 'arquivos', so that vector must not change after the constructor, and a copied Catalogo would
// still point into the one it was copied from. Hence the single const instance behind catalogo().
struct Catalogo {
    std::vector<ModuloCatalogo> modulos;
    // The files of all the modules in one run, each module's rows side by side; this is what lets
    // a module be a plain span.
    std::vector<ArquivoCatalogo> arquivos;
    // One span for each module, empty ones included, in the order of 'definicoes'.
    std::vector<std::span<const ArquivoCatalogo>> porModulo;
    std::unordered_map<std::string_view, const ArquivoCatalogo*> porNome;

    Catalogo() {
        // Start and count of each module's files, kept as numbers because push_back may move the
        // vector and leave earlier pointers dangling. The first table has 12 rows, so its range is
        // (0, 12) and planejamento starts at 12.
        std::vector<std::pair<std::size_t, std::size_t>> faixas;
        for (const DefinicaoModulo& d : definicoes) {
            // This push and the range stored at the end of the loop body happen once for each
            // definition, with no row skipped, which keeps 'modulos' and 'porModulo' on the same
            // index.
            modulos.push_back({d.id, d.operacao, QString::fromUtf8(d.nome),
                               QString::fromUtf8(d.grupo), d.tag, d.logErro,
                               QString::fromUtf8(d.aba)});
            const std::size_t inicio = arquivos.size();
            // Restarts in each module and is raised before use, so numbering begins at 1. Files
            // without a box take a number too: InexistenciaOrgaoOficial is number 10 of its
            // module.
            int ordem = 0;
            for (const Linha& l : d.linhas) {
                // The marks that mean no box are tested first and win over Oculta. A row with none
                // of the three gets a visible box.
                const Caixa caixa = (l.marcas & (SemCaixa | SempreSelecionado)) ? Caixa::Nenhuma
                                    : (l.marcas & Oculta)                       ? Caixa::Oculta
                                                                                : Caixa::Visivel;
                // The values are given by position, so their order must follow the members of
                // ArquivoCatalogo; several neighbours are bools, and two of them swapped would
                // still compile. A null description, as in the rows without a box, becomes an
                // empty QString.
                arquivos.push_back({l.nome, d.id, ++ordem, QString::fromUtf8(l.descricao), caixa,
                                    (l.marcas & Abertura) != 0, (l.marcas & Encerramento) != 0,
                                    (l.marcas & Reenvio) != 0, (l.marcas & NaoTipo2) != 0,
                                    (l.marcas & SempreSelecionado) != 0, vista(l.acompanha),
                                    l.leituras});
            }
            // A module without rows gets a count of 0 and so an empty span; it must still be
            // added, or the modules after it would shift.
            faixas.emplace_back(inicio, arquivos.size() - inicio);
        }
        // Spans and pointers only once the vector has stopped growing.
        for (auto [inicio, quantos] : faixas)
            porModulo.emplace_back(arquivos.data() + inicio, quantos);
        // emplace() keeps the first entry of a name, so a second file with the same name would be
        // in the lists but could not be found by name.
        for (const ArquivoCatalogo& a : arquivos)
            porNome.emplace(a.nome, &a);
    }
};

// Gives access to the one catalogue of the process. References, pointers and spans handed out by
// the functions below stay valid until static objects are destroyed at exit.
const Catalogo& catalogo() {
    // Built on the first call, and the language guarantees that this happens once even when
    // threads arrive together. Being const afterwards, it can be read from several threads without
    // a lock.
    static const Catalogo instancia;
    return instancia;
}

// Tells whether a preset ticks the file's box. The entity type counts in the monthly case alone;
// the other three go by the file's own mark. The caller must leave out files without a box,
// because their marks are not what decides them.
bool marcadaPeloPreset(const ArquivoCatalogo& a, TipoRemessa tipo, int tipoEntidade) {
    switch (tipo) {
    case TipoRemessa::Mensal:
        // Starts from everything and takes files away, unlike the cases below. CadastroSecretario
        // is ticked for an entity of type 1 and not for type 2, while PessoaAM is ticked for both.
        return !(tipoEntidade == 2 && a.naoTipo2);
    case TipoRemessa::Abertura:
        return a.abertura;
    case TipoRemessa::Encerramento:
        return a.encerramento;
    case TipoRemessa::Reenvio:
        return a.reenvio;
    }
    // Reached only with a value that is none of the enumerators above; nothing is ticked then. A
    // new remittance kind needs its own case, or its preset stays empty.
    return false;
}

} // namespace

QString ArquivoCatalogo::nomeArquivo() const {
    // The length is passed because a string_view does not promise a terminating zero.
    return QString::fromUtf8(nome.data(), qsizetype(nome.size())) + QStringLiteral(".txt");
}

const std::vector<ModuloCatalogo>& modulos() {
    return catalogo().modulos;
}

const ModuloCatalogo& modulo(Modulo id) {
    // Relies on the modules standing in the order of Modulo. at() throws std::out_of_range for a
    // value beyond the table and does not read past it.
    return catalogo().modulos.at(std::size_t(id));
}

// Finds a module by its operation name, compared exactly, case included. The scan is linear, over
// a handful of modules. An unknown name gives nullptr, which the caller has to test.
const ModuloCatalogo* encontrarModulo(std::string_view operacao) {
    for (const ModuloCatalogo& m : catalogo().modulos)
        if (m.operacao == operacao) return &m;
    return nullptr;
}

const std::vector<ArquivoCatalogo>& arquivos() {
    return catalogo().arquivos;
}

std::span<const ArquivoCatalogo> arquivosDoModulo(Modulo id) {
    // Same indexing as modulo(), with the same exception for a value out of range. Folha gives an
    // empty span, so callers can loop over it without a special case.
    return catalogo().porModulo.at(std::size_t(id));
}

// Finds a file by its name without the ".txt" that nomeArquivo() adds, case included; nullptr when
// there is none. The pointer leads into the shared catalogue and must not be deleted.
const ArquivoCatalogo* encontrar(std::string_view nome) {
    const auto& porNome = catalogo().porNome;
    const auto it = porNome.find(nome);
    return it == porNome.end() ? nullptr : it->second;
}

// The text of the file's box, for instance "Orgao.txt || Órgãos". A file without a box has no
// caption and gives an empty string.
QString legenda(const ArquivoCatalogo& arquivo) {
    if (!arquivo.temCaixa()) return {};
    return arquivo.nomeArquivo() + QStringLiteral(" || ") + arquivo.descricao;
}

// Names the box whose tick decides the file: its own, or that of its companion. The empty answer
// for a file generated at every run means that no box decides, not that the file is left out, so
// sempreSelecionado has to be checked before this result is used, as gerar() does.
std::string_view caixaQueDecide(const ArquivoCatalogo& arquivo) {
    if (arquivo.temCaixa()) return arquivo.nome;
    if (arquivo.sempreSelecionado) return {};
    return arquivo.acompanha;
}

// The single rule for whether a file is generated, whatever the source of the ticks: selecao()
// passes those of a preset, and another caller can pass its own. The function must hold a target,
// because calling an empty std::function throws.
bool gerar(const ArquivoCatalogo& arquivo,
           const std::function<bool(std::string_view nome)>& caixaMarcada) {
    // Has to come first: caixaQueDecide() answers with an empty name for these files, and the test
    // below would turn them down.
    if (arquivo.sempreSelecionado) return true;
    const std::string_view caixa = caixaQueDecide(arquivo);
    // An entry with neither a box nor a companion is not generated, and the caller's function is
    // never asked about an empty name.
    return !caixa.empty() && caixaMarcada(caixa);
}

// The boxes a preset ticks, in catalogue order. Files without a box are not listed even when they
// will be generated, so this is the state of the boxes and not the list of files of the run; that
// one comes from selecao().
std::vector<std::string_view> caixasMarcadas(TipoRemessa tipo, int tipoEntidade) {
    std::vector<std::string_view> marcadas;
    for (const ArquivoCatalogo& a : arquivos())
        if (a.temCaixa() && marcadaPeloPreset(a, tipo, tipoEntidade)) marcadas.push_back(a.nome);
    return marcadas;
}

// The files that a run with untouched presets generates, in catalogue order. For a closing, two
// boxes are ticked and five names come out: MovimentoContabilMensal, DiarioContabilidade,
// DadosPortalTransparencia, DadosComplementaresEmendas and AlteraDadosContaBancariaBACEN, the last
// three because they are generated at every run.
std::vector<std::string_view> selecao(TipoRemessa tipo, int tipoEntidade) {
    const std::vector<std::string_view> lista = caixasMarcadas(tipo, tipoEntidade);
    // All the ticks are gathered before any file is decided, since a file may stand before the box
    // it follows. The set also avoids a scan of the list for each file.
    const std::unordered_set<std::string_view> marcadas(lista.begin(), lista.end());
    const auto marcada = [&](std::string_view nome) { return marcadas.contains(nome); };
    // For type 2 in a monthly run CorrelacaoAcao is not in the set, so AcaoXAcao2012, which
    // follows it, stays out as well; for type 1 both are added, each at its own place in the
    // table.
    std::vector<std::string_view> gerados;
    for (const ArquivoCatalogo& a : arquivos())
        if (gerar(a, marcada)) gerados.push_back(a.nome);
    return gerados;
}

} // namespace kavro::catalogo
