// The generator cycle that every court layout follows: open the file, check, read, validate,
// format, write, mark, close with its status.

#include "engine/arquivotexto.h"
#include "engine/marcador.h"
#include "engine/montagemlinha.h"
#include "engine/numeracao.h"
#include "engine/tdmgerar.h"
#include "shell/apperror.h"

namespace kavro::engine {

void TDmGerar::gerar(const Layout& layout, const QString& modulo, const QString& legendaModulo,
                     Execucao& execucao) {
    if (layout.quando && !layout.quando(execucao)) return;
    if (layout.requisito && selecionado(layout.nome)) {
        AchadosArquivo faltas(log_, layout.nome, &PararProgresso_);
        layout.requisito(execucao, faltas);
        if (faltas.algum()) {
            ExisteErro_ = true;
            return;
        }
    }
    SEQ_ = 1;
    if (!Iniciar_Arquivo(layout.nome, modulo)) return;
    progresso_.criar(legendaModulo, layout.legenda);

    AchadosArquivo achados(log_, layout.nome, &PararProgresso_);
    // The file's own unit of work: its preparation step and its sent marks. Dropping it rolls
    // everything back, so a cancelled or failed file leaves no mark behind.
    std::optional<db::Transaction> propria;
    auto transacao = [&]() -> db::Transaction& {
        if (!propria) propria.emplace(conexao().begin(db::TxMode::ReadCommitted));
        return *propria;
    };
    std::vector<std::unique_ptr<Marcador>> marcadores;
    // A row without the number the updater or a window gives: nothing of the file may reach
    // the court. The rest of the rows are still read, so that every one is reported at once.
    bool semNumero = false;
    auto encerrar = [&](StatusArquivo status) {
        progresso_.destruir();
        progresso_.processEvents();
        if (semNumero) {
            arquivo_->descartar();
            propria.reset();
        } else if (status == kInterrompido) {
            propria.reset();
        } else {
            for (auto& m : marcadores)
                m->aplicar(transacao());
            // The marks are committed only once the file's bytes are on the disk itself.
            arquivo_->sync();
            if (propria) propria->commit();
        }
        Fechar_Arquivo(status);
    };

    long long posicao = 0;
    const Campo* campoAtual = nullptr;
    try {
        if (layout.preparo) layout.preparo(execucao, transacao());
        if (layout.sempreVazio) {
            resultados_.back().SEMPRE_VAZIO = true;
            return encerrar(kSemRegistros);
        }
        if (layout.bloqueio) {
            layout.bloqueio(execucao, achados);
            if (cancelado()) return encerrar(kInterrompido);
            if (achados.algum()) {
                ExisteErro_ = true;
                return encerrar(kSemRegistros);
            }
        }
        if (layout.verificacao) layout.verificacao(execucao, achados);

        long long registros = 0;
        std::string linha;
        linha.reserve(512);
        for (const Passo& passo : layout.passos()) {
            std::unique_ptr<LinhasOrigem> linhas;
            if (passo.linhas) {
                linhas = linhasDaTabela(passo.linhas(execucao));
            } else {
                const SqlPosicional sql = passo.consulta.para(contexto_);
                db::Transaction& leitura = layout.preparo ? transacao() : execucao.leitura();
                db::Statement consulta = leitura.prepare(sql.texto);
                if (registrarPlanos_) resultados_.back().PLANOS.push_back(consulta.plan());
                linhas = linhasDoCursor(consulta.open(sql.valores(contexto_)));
                Registrar_SQL(sql.texto, layout.nome);
            }
            // A forward cursor does not know its size; counting first would read every row
            // twice, so the bar runs without a total (the window shows it busy, rows counted).
            progresso_.total(0);
            MontagemLinha montagem(passo.campos, *linhas, contexto_);
            ConferenciaNumeracao numeracao(passo.campos, contexto_, layout.identificarLinha);
            Marcador* marcador = nullptr;
            if (!passo.marca.vazia() && sessao_.marcarEnviados) {
                marcadores.push_back(std::make_unique<Marcador>(passo.marca, *linhas));
                marcador = marcadores.back().get();
            }
            posicao = 0;
            while (linhas->proxima()) {
                if (cancelado()) return encerrar(kInterrompido);
                ++posicao;
                const Registro registro(*linhas, posicao, SEQ_, execucao);
                Achados achadosLinha(achados, posicao);
                if (passo.validarLinha) passo.validarLinha(registro, achadosLinha);
                if (!numeracao.vazia() &&
                    !numeracao.conferir(registro, achadosLinha, numeracaoPendente_))
                    semNumero = true;
                linha.clear();
                montagem.montar(registro, achadosLinha, linha, campoAtual);
                if (!layout.separadorAposUltimo && !linha.empty()) linha.pop_back();
                linha += layout.fimDeLinha;
                if (!semNumero) Escrever_Linha(linha);
                if (marcador && !semNumero) marcador->anotar(*linhas);
                ++registros;
                Proximo_Registro(true);
            }
        }
        if (cancelado()) return encerrar(kInterrompido);
        if (semNumero) {
            ExisteErro_ = true;
            return encerrar(kComErros);
        }
        if (layout.ajudaNoLog) Registrar_SQL(layout.ajudaNoLog(contexto_), layout.nome);
        const bool erro = achados.algum();
        // A file with findings but no rows is still "no records", and the run still has errors.
        if (erro) ExisteErro_ = true;
        encerrar(registros == 0 ? kSemRegistros : erro ? kComErros : kGerado);
    } catch (const std::exception& e) {
        progresso_.destruir();
        propria.reset();
        if (semNumero && arquivo_) arquivo_->descartar();
        // A refused write has cut the file back to its last complete line: the file has
        // errors. Anything else interrupts it; its complete lines stay.
        const bool disco = dynamic_cast<const FileError*>(&e) != nullptr;
        Fechar_Arquivo(disco ? kComErros : kInterrompido);
        std::string onde = "Arquivo " + ARQ_;
        if (posicao > 0) onde += ", registro " + std::to_string(posicao);
        if (campoAtual) onde += ", campo " + std::string(campoAtual->nome);
        throw GeracaoError(onde + ": " + textoDoErro(e).toStdString());
    }
}

} // namespace kavro::engine
