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

template <class V>
void TDODaPIXViolacao::Campos(V& v)
{
    v.Campo("razao", razao, FTexto{}, NaoVazio);
    v.Campo("propriedade", propriedade, FTexto{}, NaoVazio);
    v.Campo("valor", valor, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXViolacao)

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

template <class V>
void TDODaPIXProblema::Campos(V& v)
{
    v.Campo("type", type, FTexto{});
    v.Campo("title", title, FTexto{});
    v.Campo("status", status, FInteiro{});
    v.Campo("detail", detail, FTexto{}, NaoVazio);
    v.Campo("correlationId", correlationId, FTexto{}, NaoVazio);
    v.Documento(violacoes);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXProblema)

void TDODaPIXPaginacao::Clear()
{
    itensPorPagina = paginaAtual = quantidadeDePaginas = quantidadeTotalDeItens = 0;
}

bool TDODaPIXPaginacao::IsEmpty() const
{
    return itensPorPagina == 0 && paginaAtual == 0 && quantidadeDePaginas == 0 && quantidadeTotalDeItens == 0;
}

template <class V>
void TDODaPIXPaginacao::Campos(V& v)
{
    v.Campo("itensPorPagina", itensPorPagina, FInteiro{});
    v.Campo("paginaAtual", paginaAtual, FInteiro{});
    v.Campo("quantidadeDePaginas", quantidadeDePaginas, FInteiro{});
    v.Campo("quantidadeTotalDeItens", quantidadeTotalDeItens, FInteiro{});
}
DODA_PIX_CAMPOS_JSON(TDODaPIXPaginacao)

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

template <class V>
void TDODaPIXParametrosConsultaPix::Campos(V& v)
{
    v.Campo("inicio", inicio, FIso8601{});
    v.Campo("fim", fim, FIso8601{});
    v.Campo("txid", txid, FTexto{}, NaoVazio);
    v.Campo("txIdPresente", txIdPresente, FLogico{});
    v.Campo("devolucaoPresente", devolucaoPresente, FLogico{});
    v.Campo("cpf", cpf, FTexto{}, NaoVazio);
    v.Campo("cnpj", cnpj, FTexto{}, NaoVazio);
    v.Documento(paginacao);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXParametrosConsultaPix)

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

template <class V>
void TDODaPIXParametrosConsultaCob::Campos(V& v)
{
    v.Campo("inicio", inicio, FIso8601{});
    v.Campo("fim", fim, FIso8601{});
    v.Campo("cpf", cpf, FTexto{}, NaoVazio);
    v.Campo("cnpj", cnpj, FTexto{}, NaoVazio);
    v.Campo("locationPresente", locationPresente, FLogico{});
    v.Campo("status", status, FTexto{});
    v.Documento(paginacao);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXParametrosConsultaCob)

} // namespace doda
