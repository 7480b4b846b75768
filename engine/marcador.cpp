#include "engine/marcador.h"

#include "shell/cp1252.h"

namespace kavro::engine {

Marcador::Marcador(db::Transaction& transacao, const MarcaEnviado& marca,
                   const LinhasOrigem& linhas)
    : comando_(transacao.prepare(utf8ToCp1252(marca.sql))) {
    for (const auto& c : marca.colunas) {
        const int i = linhas.coluna(c);
        if (i < 0)
            throw db::DbError("Coluna " + c + " da marca de envio não existe na consulta.", 0, {});
        colunas_.push_back(i);
    }
    valores_.resize(colunas_.size());
}

void Marcador::marcar(const LinhasOrigem& linhas) {
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        valores_[i] = linhas.parametro(colunas_[i]);
    comando_.execute(valores_);
    ++marcados_;
}

} // namespace kavro::engine
