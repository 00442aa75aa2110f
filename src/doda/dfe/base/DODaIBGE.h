#pragma once
// The municipality table of the national statistics institute (IBGE), read from a local cache
// file. The file is UTF-8 text, one municipality a line: "code;state abbreviation;name" (for
// example "3550308;SP;São Paulo"); blank lines and lines starting with "#" are skipped. Filling
// the cache file is left to whoever installs it; a missing file simply finds nothing.
#include <QString>

#include <vector>

namespace doda {

struct TDODaIBGECidade {
    int CodMunicipio = 0;
    QString Municipio;
    int CodUF = 0;
    QString UF;
};

class TDODaIBGE {
public:
    QString CacheArquivo;

    // Number of cities found; they are in Cidades().
    int BuscarPorCodigo(int codigo);
    // By name (letter case and accents ignored) and optionally state; raises EDODaException for
    // an empty name or an unknown state.
    int BuscarPorNome(const QString& cidade, const QString& uf = QString());
    const std::vector<TDODaIBGECidade>& Cidades() const { return FCidades; }

private:
    void Carregar();

    std::vector<TDODaIBGECidade> FTabela;
    QString FCarregado;
    std::vector<TDODaIBGECidade> FCidades;
};

// The shared lookup object, its cache file moved to the folder (the program's folder when
// empty) keeping the current file name, or "DODaIBGE.txt".
TDODaIBGE& ObterIBGE(const QString& pasta = QString());
// Both outputs empty first; fills the state and the name of the first city with that code.
// Lookup errors are swallowed, or raised again as EDODaException when `gerarExcecao` is set.
void BuscarMunicipioPorCodigo(int codigo, QString& uf, const QString& pasta, QString& municipio,
                              bool gerarExcecao = false);
// The IBGE code of the first city found by name and state, or 0.
int BuscarCodigoMunicipio(const QString& municipio, const QString& uf, const QString& pasta = QString());

} // namespace doda
