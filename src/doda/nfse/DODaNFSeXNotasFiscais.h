#pragma once
// The documents the NFS-e component works on: each item holds one TNFSe with the texts that belong
// to it (the RPS as generated, the NFS-e as returned, a provider's mirror). Generating and reading
// the texts is the provider's; the list keeps the texts, the file names and the lookups.
#include "doda/nfse/DODaNFSeXClass.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

class TDODaNFSeX;

class TNotaFiscal {
public:
    explicit TNotaFiscal(TDODaNFSeX* owner);

    TNFSe& NFSe() { return *FNFSe; }
    const TNFSe& NFSe() const { return *FNFSe; }

    // Reads the text into the document through the provider; the text is kept as RPS, NFS-e or
    // mirror by the kind the provider found. Returns the provider's result.
    bool LerXML(const QString& xml);
    // The document as RPS text, through the provider.
    QString GerarXML();
    // Needs a linked DANFSE component; none is built yet, so this always raises.
    void Imprimir();
    QString CalcularNomeArquivo();
    QString CalcularPathArquivo();
    QString CalcularNomeArquivoCompleto(QString nomeArquivo = QString(), QString pathArquivo = QString());

    // With the XML declaration put in front when the text has none.
    QString XmlNfse() const;
    // Reads the text into the document, then keeps it as given.
    void SetXmlNfse(const QString& xml);

    QString Alertas;
    QString NomeArq;
    QString NomeArqRps;
    bool Confirmada = false;
    QString XmlRps;
    QString XmlEspelho;

private:
    friend class TNotasFiscaisNFSe;
    std::unique_ptr<TNFSe> FNFSe;
    TDODaNFSeX* FOwner;
    QString FXmlNfse;
};

// The component's documents. Named apart from the NF-e component's TNotasFiscais: both live in
// namespace doda and are linked into one program.
class TNotasFiscaisNFSe {
public:
    explicit TNotasFiscaisNFSe(TDODaNFSeX* owner);

    TNotaFiscal* New();
    TNotaFiscal* Items(int indice) const;
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); FOrdem = Ordem::Nenhuma; }

    // Binary searches after sorting the list by the search's key (item indexes change).
    TNotaFiscal* LocalizarPorRps(const QString& numRps);
    TNotaFiscal* LocalizarPorNFSe(const QString& numNFSe);
    TNotaFiscal* LocalizarPorPrestadorRps(const QString& cnpj, const QString& serie, const QString& numero);

    // Appends one item read from the text (a UTF-8 byte-order mark removed); with gerarNFSe its
    // RPS text is generated again. True when the list is not empty afterwards.
    bool CarregarDeTexto(const QString& xml, bool gerarNFSe = false);
    // The same from a file; the file name goes to NomeArqRps ("-rps.xml") or NomeArq.
    bool CarregarDeArquivo(const QString& arquivo, bool gerarNFSe = false);

    // Largest file the list loads.
    static constexpr qint64 kTamanhoMaximo = 16 * 1024 * 1024;

private:
    enum class Ordem { Nenhuma, Rps, NFSe, PrestadorRps };
    template <class Chave>
    TNotaFiscal* Localizar(Ordem ordem, const TNFSe& procurado, Chave chave);

    TDODaNFSeX* FOwner;
    std::vector<std::unique_ptr<TNotaFiscal>> FItens;
    Ordem FOrdem = Ordem::Nenhuma;
};

} // namespace doda
