#pragma once
// The documents of the NF-e component: each NotaFiscal joins one document model with its XML
// texts and the tools that act on it (writer, reader, signing, schema and business-rule
// validation, file naming and saving); TNotasFiscais loads documents from files and texts (one
// text may hold several) and generates, signs and validates all of them.
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

class TDODaNFe;

class NotaFiscal {
public:
    explicit NotaFiscal(TDODaNFe* owner);
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TOwned<TNFe> NFe = std::make_unique<TNFe>();
    QString XMLAssinado;
    QString XMLOriginal;
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString ErroRegrasdeNegocios;
    QString NomeArq;

    QString NumID() const;
    int cStat() const { return NFe->protNFe->cStat; }
    QString Msg() const { return NFe->protNFe->xMotivo; }
    bool Confirmada() const;
    bool Processada() const { return Confirmada(); }

    QString ObterXmlAssinado();
    void Assinar();
    // Schema validation; raises EDODaNFeException with the failure.
    void Validar();
    bool ValidarRegrasdeNegocios();
    QString GerarXML();
    bool LerXML(const QString& xml);
    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo();
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    void SetXMLOriginal(const QString& xml);

private:
    TDODaNFe* FOwner;
};

class TNotasFiscais {
public:
    // The longest text or file loaded, in characters.
    static constexpr qsizetype TamanhoMaximo = 50 * 1024 * 1024;

    explicit TNotasFiscais(TDODaNFe* owner);

    NotaFiscal* Add();
    NotaFiscal* GetItem(int indice) const;
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

    void GerarNFe();
    void AssinarTodas();
    void ValidarTodas();
    bool ValidarRegrasdeNegocios(QString& erros);
    bool CarregarArquivo(const QString& arquivo, bool gerarXML = false);
    bool CarregarTexto(const QString& texto, bool gerarXML = false);

private:
    TDODaNFe* FOwner;
    std::vector<std::unique_ptr<NotaFiscal>> FItens;
};

} // namespace doda
