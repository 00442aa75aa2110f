#pragma once
// The manifests of the MDF-e component: each TManifesto joins one document model with its XML
// texts and the operations on it (generate, sign with the QR code, validate the modal and then the
// whole document, load, name and save the file, print); TManifestos loads one or several
// manifests from a text or a file (processed ones included) and generates, signs and validates
// all of them.
#include "doda/dfe/base/DODaDFeDocumentoComum.h"
#include "doda/dfe/mdfe/DODaMDFeClasses.h"
#include "doda/dfe/mdfe/DODaMDFeXmlReader.h"
#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {
class TConfiguracoesMDFe;
}

namespace doda::mdfe {

class TDODaMDFe;

class TManifesto : public TDFeTextosDocumento {
public:
    explicit TManifesto(TDODaMDFe* owner);
    TManifesto(const TManifesto&) = delete;
    TManifesto& operator=(const TManifesto&) = delete;

    TOwned<mdfe::TMDFe> MDFe = std::make_unique<mdfe::TMDFe>();
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString NomeArq;

    TMDFeXmlWriter& Writer() { return *FWriter; }
    TMDFeXmlReader& Reader() { return *FReader; }

    QString GerarXML();
    void Assinar();
    // Raises EDODaMDFeException with "Falha na validação do Modal do Manifesto: " or
    // "Falha na validação dos dados do Manifesto: " and the alerts (and, with ExibirErroSchema, the
    // validator's detail).
    void Validar();
    bool LerXML(const QString& xml);
    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    // Raises EDODaMDFeException "Componente DAMDFE não associado." without a linked print component.
    void Imprimir();
    void ImprimirPDF();

    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo();
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    // The 44-digit access key.
    QString NumID() const;
    bool Confirmado() const;
    bool Processado() const;
    int cStat() const { return MDFe->procMDFe->cStat; }
    QString Msg() const { return MDFe->procMDFe->xMotivo; }

    // The signed text, signing first when there is none.
    QString XMLAssinado();

private:
    TDODaMDFe* FOwner;
    std::unique_ptr<TMDFeXmlWriter> FWriter;
    std::unique_ptr<TMDFeXmlReader> FReader;
};

class TManifestos {
public:
    // The longest text or file loaded, in characters.
    static constexpr qsizetype TamanhoMaximo = 50 * 1024 * 1024;

    // Raises EDODaMDFeException "AOwner deve ser do tipo TDODaMDFe" without an owner.
    explicit TManifestos(TDODaMDFe* owner);

    TManifesto* Add();
    TManifesto* GetItem(int indice) const;
    TManifesto* operator[](int indice) const { return GetItem(indice); }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }
    void Delete(int indice);

    void GerarMDFe();
    void Assinar();
    void Validar();
    // Appends every manifest of the text (bare or processed, one after the other); true when the
    // list then holds at least one. A manifest whose reading raises is removed and the error
    // passes on.
    bool CarregarDeTexto(const QString& texto, bool gerarXML = false);
    bool LoadFromFile(const QString& arquivo, bool gerarXML = false);

private:
    TDODaMDFe* FOwner;
    std::vector<std::unique_ptr<TManifesto>> FItens;
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TManifesto;
using mdfe::TManifestos;
} // namespace doda
