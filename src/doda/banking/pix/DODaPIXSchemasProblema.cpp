#include "doda/banking/pix/DODaPIXSchemasProblema.h"

#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

void TDODaPIXViolacao::Clear()
{
    propriedade.clear();
    razao.clear();
    valor.clear();
}

void TDODaPIXViolacao::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "razao", razao, true);
    AddString(j, "propriedade", propriedade, true);
    AddString(j, "valor", valor, true);
}

void TDODaPIXViolacao::DoReadFromJSon(TDODaJSONObject& j)
{
    razao = ReadString(j, "razao");
    propriedade = ReadString(j, "propriedade");
    valor = ReadString(j, "valor");
}

void TDODaPIXProblema::Clear()
{
    correlationId.clear();
    detail.clear();
    status = 0;
    title.clear();
    type.clear();
    violacoes.Clear();
}

bool TDODaPIXProblema::IsEmpty() const
{
    return correlationId.isEmpty() && detail.isEmpty() && status == 0 && title.isEmpty() && type.isEmpty()
           && violacoes.IsEmpty();
}

void TDODaPIXProblema::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "type", type);
    AddString(j, "title", title);
    AddInt(j, "status", status);
    AddString(j, "detail", detail, true);
    AddString(j, "correlationId", correlationId, true);
    violacoes.WriteToJSon(j);
}

void TDODaPIXProblema::DoReadFromJSon(TDODaJSONObject& j)
{
    type = ReadString(j, "type");
    title = ReadString(j, "title");
    status = ReadInt32(j, "status");
    detail = ReadString(j, "detail");
    correlationId = ReadString(j, "correlationId");
    violacoes.ReadFromJSon(j);
}

void TDODaPIXPaginacao::Clear()
{
    itensPorPagina = paginaAtual = quantidadeDePaginas = quantidadeTotalDeItens = 0;
}

bool TDODaPIXPaginacao::IsEmpty() const
{
    return itensPorPagina == 0 && paginaAtual == 0 && quantidadeDePaginas == 0 && quantidadeTotalDeItens == 0;
}

void TDODaPIXPaginacao::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddInt(j, "itensPorPagina", itensPorPagina);
    AddInt(j, "paginaAtual", paginaAtual);
    AddInt(j, "quantidadeDePaginas", quantidadeDePaginas);
    AddInt(j, "quantidadeTotalDeItens", quantidadeTotalDeItens);
}

void TDODaPIXPaginacao::DoReadFromJSon(TDODaJSONObject& j)
{
    itensPorPagina = ReadInt32(j, "itensPorPagina");
    paginaAtual = ReadInt32(j, "paginaAtual");
    quantidadeDePaginas = ReadInt32(j, "quantidadeDePaginas");
    quantidadeTotalDeItens = ReadInt32(j, "quantidadeTotalDeItens");
}

void TDODaPIXParametrosConsultaPix::Clear()
{
    cnpj.clear();
    cpf.clear();
    devolucaoPresente = false;
    fim = {};
    inicio = {};
    paginacao.Clear();
    txid.clear();
    txIdPresente = false;
}

void TDODaPIXParametrosConsultaPix::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "inicio", DateTimeToIso8601(inicio));
    AddString(j, "fim", DateTimeToIso8601(fim));
    AddString(j, "txid", txid, true);
    AddBool(j, "txIdPresente", txIdPresente);
    AddBool(j, "devolucaoPresente", devolucaoPresente);
    AddString(j, "cpf", cpf, true);
    AddString(j, "cnpj", cnpj, true);
    paginacao.WriteToJSon(j);
}

void TDODaPIXParametrosConsultaPix::DoReadFromJSon(TDODaJSONObject& j)
{
    inicio = ReadIsoDateTime(j, "inicio");
    fim = ReadIsoDateTime(j, "fim");
    txid = ReadString(j, "txid");
    txIdPresente = ReadBool(j, "txIdPresente");
    devolucaoPresente = ReadBool(j, "devolucaoPresente");
    cpf = ReadString(j, "cpf");
    cnpj = ReadString(j, "cnpj");
    paginacao.ReadFromJSon(j);
}

void TDODaPIXParametrosConsultaCob::Clear()
{
    cnpj.clear();
    cpf.clear();
    locationPresente = false;
    fim = {};
    inicio = {};
    paginacao.Clear();
    status.clear();
}

bool TDODaPIXParametrosConsultaCob::IsEmpty() const
{
    return cnpj.isEmpty() && cpf.isEmpty() && status.isEmpty() && !fim.isValid() && !inicio.isValid()
           && paginacao.IsEmpty();
}

void TDODaPIXParametrosConsultaCob::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "inicio", DateTimeToIso8601(inicio));
    AddString(j, "fim", DateTimeToIso8601(fim));
    AddString(j, "cpf", cpf, true);
    AddString(j, "cnpj", cnpj, true);
    AddBool(j, "locationPresente", locationPresente);
    AddString(j, "status", status);
    paginacao.WriteToJSon(j);
}

void TDODaPIXParametrosConsultaCob::DoReadFromJSon(TDODaJSONObject& j)
{
    inicio = ReadIsoDateTime(j, "inicio");
    fim = ReadIsoDateTime(j, "fim");
    cpf = ReadString(j, "cpf");
    cnpj = ReadString(j, "cnpj");
    locationPresente = ReadBool(j, "locationPresente");
    status = ReadString(j, "status");
    paginacao.ReadFromJSon(j);
}

} // namespace doda
