#pragma once
// The documents of the CT-e component: each Conhecimento joins one document model with its XML
// texts and the operations on it (generate, sign with the QR code, validate the modal and then the
// whole document, load, name and save the file, print); TConhecimentos loads one or several
// documents from a text or a file (processed ones included) and generates, signs and validates
// all of them.
#include "doda/dfe/base/DODaDFeDocumentoComum.h"
#include "doda/dfe/cte/DODaCTe.h"
#include "doda/dfe/cte/DODaCTeXmlReader.h"
#include "doda/dfe/cte/DODaCTeXmlWriter.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda::cte {

class TDODaCTe;

class Conhecimento : public TDFeTextosDocumento {
public:
    explicit Conhecimento(TDODaCTe* owner);
    Conhecimento(const Conhecimento&) = delete;
    Conhecimento& operator=(const Conhecimento&) = delete;

    TOwned<TCTe> CTe = std::make_unique<TCTe>();
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString NomeArq;

    TCTeXmlWriter& Writer() { return *FWriter; }
    TCTeXmlReader& Reader() { return *FReader; }

    QString GerarXML();
    void Assinar();
    // Raises EDODaCTeException with "Falha na validação do Modal do Conhecimento: " or
    // "Falha na validação dos dados do Conhecimento: ", the number and the alerts (and, with
    // ExibirErroSchema, the validator's detail).
    void Validar();
    bool LerXML(const QString& xml);
    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    // Raises EDODaCTeException "Componente DACTE não associado." without a linked print component.
    void Imprimir();

    QString NomeArquivoPadrao() const;
    QString PastaPadrao();
    QString CaminhoCompleto(const QString& nomeArquivo = QString(), const QString& pasta = QString());
    // The 44-digit access key.
    QString Chave() const;
    int StatusProtocolo() const { return CTe->procCTe->cStat; }
    QString MotivoProtocolo() const { return CTe->procCTe->xMotivo; }
    bool Autorizado() const;
    bool Processado() const;

    // The signed text, signing first when there is none.
    QString XMLAssinado();

private:
    TDODaCTe* FOwner;
    std::unique_ptr<TCTeXmlWriter> FWriter;
    std::unique_ptr<TCTeXmlReader> FReader;
};

class TConhecimentos {
public:
    // The longest text or file loaded, in characters or bytes.
    static constexpr qsizetype TamanhoMaximo = 50 * 1024 * 1024;

    // Raises EDODaCTeException "AOwner deve ser do tipo TDODaCTe" without an owner.
    explicit TConhecimentos(TDODaCTe* owner);

    Conhecimento* Add();
    Conhecimento* GetItem(int indice) const;
    Conhecimento* operator[](int indice) const { return GetItem(indice); }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }
    void Delete(int indice);

    void GerarXML();
    void Assinar();
    void Validar();
    // Appends every document of the text (bare or processed, one after the other; the kind of all
    // of them is that of the first closing tag found); true when the list then holds at least
    // one. A document whose reading raises is removed and the error passes on.
    bool CarregarDeTexto(const QString& texto, bool gerarXML = false);
    bool CarregarDeArquivo(const QString& arquivo, bool gerarXML = false);

private:
    TDODaCTe* FOwner;
    std::vector<std::unique_ptr<Conhecimento>> FItens;
};

} // namespace doda::cte
