#pragma once
// The codes and descriptions of the messages the NFS-e machinery itself puts into a response's
// error list: X0.. request or configuration problems, X1.. a required request field is empty,
// X2.. the answer lacks what the service expects, X8.. signing and validation, X999 transport.
#include <QString>

namespace doda::DODaNFSeXConsts {

struct TCodigoMensagem {
    const char* Codigo;
    const char* Descricao;
    QString codigo() const { return QString::fromUtf8(Codigo); }
    QString descricao() const { return QString::fromUtf8(Descricao); }
};

inline constexpr TCodigoMensagem X001{"X001", "Serviço não implementado pelo Provedor."};
inline constexpr TCodigoMensagem X002{"X002", "Nenhum RPS adicionado ao componente."};
inline constexpr TCodigoMensagem X004{"X004", "Nenhum Evento adicionado ao componente"};
inline constexpr TCodigoMensagem X101{"X101", "Número do Protocolo não informado."};
inline constexpr TCodigoMensagem X102{"X102", "Número do RPS/DPS não informado."};
inline constexpr TCodigoMensagem X103{"X103", "Série do Rps não informada."};
inline constexpr TCodigoMensagem X104{"X104", "Tipo do Rps não informado."};
inline constexpr TCodigoMensagem X105{"X105", "Número Inicial da NFSe não informado."};
inline constexpr TCodigoMensagem X106{"X106", "Número Final da NFSe não informado."};
inline constexpr TCodigoMensagem X107{"X107", "Pedido de Cancelamento não informado."};
inline constexpr TCodigoMensagem X108{"X108", "Número da NFSe não informado."};
inline constexpr TCodigoMensagem X109{"X109", "Código de Cancelamento não informado."};
inline constexpr TCodigoMensagem X110{"X110", "Motivo do Cancelamento não informado."};
inline constexpr TCodigoMensagem X111{"X111", "Número do Lote não informado."};
inline constexpr TCodigoMensagem X112{"X112", "Série da NFSe não informada."};
inline constexpr TCodigoMensagem X113{"X113", "Valor da NFSe não informado."};
inline constexpr TCodigoMensagem X115{"X115", "Data Inicial não informada."};
inline constexpr TCodigoMensagem X116{"X116", "Data Final não informada."};
inline constexpr TCodigoMensagem X117{"X117", "Código de Verificação/Validação não informado."};
inline constexpr TCodigoMensagem X118{"X118", "Chave da NFSe não informada."};
inline constexpr TCodigoMensagem X119{"X119", "Emitente.WSUser não informado."};
inline constexpr TCodigoMensagem X120{"X120", "Emitente.WSSenha não informada."};
inline constexpr TCodigoMensagem X121{"X121", "Cadastro Econômico não informado."};
inline constexpr TCodigoMensagem X122{"X122", "Data Emissão da NFSe não informada."};
inline constexpr TCodigoMensagem X123{"X123", "Código do Serviço não informado."};
inline constexpr TCodigoMensagem X124{"X124", "Emitente.WSChaveAcesso não informada."};
inline constexpr TCodigoMensagem X125{"X125", "Emitente.WSChaveAutoriz não informada."};
inline constexpr TCodigoMensagem X126{"X126", "Chave da DPS não informada."};
inline constexpr TCodigoMensagem X127{"X127", "CNPJ do Tomador não informado."};
inline constexpr TCodigoMensagem X128{"X128", "NSU não informado."};
inline constexpr TCodigoMensagem X129{"X129", "Emitente.InscMun não informada."};
inline constexpr TCodigoMensagem X130{"X130", "Emitente.CNPJ não informado."};
inline constexpr TCodigoMensagem X131{"X131", "Data de Competencia não informada."};
inline constexpr TCodigoMensagem X132{"X132", "Página de retorno da consulta não informada."};
inline constexpr TCodigoMensagem X133{"X133", "Geral.CNPJPrefeitura não informado."};
inline constexpr TCodigoMensagem X134{"X134", "Número da NFSe ou RPS não informado."};
inline constexpr TCodigoMensagem X135{"X135", "Número da NFSe Substituta não informado."};
inline constexpr TCodigoMensagem X136{"X136", "Data de Recibo não informada."};
inline constexpr TCodigoMensagem X141{"X141", "Número do Lote inválido: "};
inline constexpr TCodigoMensagem X137{"X137", "CNPJ do Prestador não informado."};
inline constexpr TCodigoMensagem X201{"X201", "WebService retornou um XML vazio."};
inline constexpr TCodigoMensagem X202{"X202", "Lista de NFSe não encontrada! (ListaNfse)"};
inline constexpr TCodigoMensagem X203{"X203", "Não foi retornado nenhuma NFSe."};
inline constexpr TCodigoMensagem X204{"X204", "Confirmação do Cancelamento não encontrada."};
inline constexpr TCodigoMensagem X205{"X205", "Retorno da Substituição não encontrado."};
inline constexpr TCodigoMensagem X206{"X206", "Nfse Substituida não encontrada."};
inline constexpr TCodigoMensagem X207{"X207", "Nfse Substituidora não encontrada."};
inline constexpr TCodigoMensagem X208{"X208", "Não foi retornado nenhum Rps."};
inline constexpr TCodigoMensagem X209{"X209", "Retorno do Cancelamento não encontrado."};
inline constexpr TCodigoMensagem X210{"X210", "Nfse do Cancelamento não encontrada."};
inline constexpr TCodigoMensagem X211{"X211", "Não foi retornado nenhum Evento."};
inline constexpr TCodigoMensagem X212{"X212", "Não foi retornado nenhum JSON."};
inline constexpr TCodigoMensagem X213{"X213", "Não foi retornado nenhum Token."};
inline constexpr TCodigoMensagem X214{"X214", "Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado."};
inline constexpr TCodigoMensagem X215{"X215", "Identificacao do Prestador ou Senha inválida."};
// The three whose description is followed by a text of the moment.
inline constexpr TCodigoMensagem X800{"X800", "Erro de Validação: "};
inline constexpr TCodigoMensagem X801{"X801", "Erro ao Assinar: "};
inline constexpr TCodigoMensagem X999{"X999", "Erro de Conexão: "};

// "X003": more documents than the most a request takes.
inline QString DescricaoX003(int maximo, int quantidade)
{
    return QStringLiteral("Conjunto de RPS transmitidos (máximo de %1 RPS) excedido. Quantidade atual: %2")
        .arg(maximo)
        .arg(quantidade);
}
// "X005": fewer documents than the fewest a lot takes.
inline QString DescricaoX005(int minimo, int quantidade)
{
    return QStringLiteral("Conjunto de RPS transmitidos (mínimo de %1 RPS). Quantidade atual: %2")
        .arg(minimo)
        .arg(quantidade);
}

} // namespace doda::DODaNFSeXConsts
