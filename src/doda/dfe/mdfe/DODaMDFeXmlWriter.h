#pragma once
// TMDFeXmlWriter: turns one MDF-e document model (layouts 1.00 and 3.00) into the XML tree of the
// national layout. It never raises for content: every size, occurrence or content problem is one
// line of ListaDeAlertas, and the document is written all the same. A build stores back into the
// model the access key (infMDFe.Id, ide.cDV and a drawn ide.cMDF) and Signature.URI.
//
//   TMDFeXmlWriter w(mdfe);
//   w.MontarDocumento();
//   QString xml = w.Documento().GetTextoXml();   // no declaration, not indented
//   if (!w.ListaDeAlertas.isEmpty()) ...
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaXmlWriter.h"
#include "doda/dfe/mdfe/DODaMDFeClasses.h"

#include <memory>
#include <vector>

namespace doda::mdfe {

// When MontarDocumento appends the Signature element of the model's signature values.
enum class TModoAssinatura : std::uint8_t { maSempre, maNunca, maSeAssinado, maSeNaoAssinado };

class TMDFeXmlWriterOptions : public TDODaXmlWriterOptions {
public:
    bool AjustarNumero = false;
    bool NormatizarMunicipios = false;
    TModoAssinatura ModoAssinatura = TModoAssinatura::maSeAssinado;
    QString PathArquivoMunicipios;
    bool ValidarIE = false;
};

class TMDFeXmlWriter : public TDODaXmlWriter {
public:
    using No = std::unique_ptr<TDODaXmlNode>;
    using Nos = std::vector<No>;

    explicit TMDFeXmlWriter(TMDFe& mdfe);

    TMDFe& MDFe;
    QString ChaveMDFe;
    TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
    int IdCSRT = 0;
    QString CSRT; // a setting of the installation, never written anywhere but into the hash
    // The time-zone setting the offsets of layout 3.00 follow (none: the issuing state's rule).
    TTimeZoneConf TimeZone;
    bool UsarTimeZone = false;

    TMDFeXmlWriterOptions& OpcoesMDFe() { return static_cast<TMDFeXmlWriterOptions&>(Opcoes()); }

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    bool MontarDocumento() override;
    // Text fields lose what an XML 1.0 document cannot hold and every character-data marker, with
    // a "Conteúdo inválido" alert on the field.
    No EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag, qint16 minimo, qint16 maximo,
                     qint16 ocorrencia, const QVariant& valor, const QString& descricao = QString(),
                     bool normalizar = true, const QString& atributo = QString()) override;

    No GerarInfMDFe();
    No GerarIde();
    No GerarEmit();
    No GerarEnderEmit();
    No GerarInfModal();
    No GerarProtMDFe();
    void CompletarMunicipio(int pais, int& codigo, QString& nome, QString& uf);

    // Road.
    No GerarRodo();
    No GerarInfANTT();
    No GerarValePed();
    Nos GerarInfContratante();
    Nos GerarInfPag();
    No GerarVeicTracao();
    No GerarProp(const mdfe::Tprop& prop);
    Nos GerarVeicReboque();

    // Air, water and rail.
    No GerarAereo();
    No GerarAquav();
    No GerarFerrov();

    // Transported documents.
    No GerarInfDoc();
    Nos GerarInfUnidTransp(const mdfe::TinfUnidTranspCTeCollection& lista);
    Nos GerarPeri(const mdfe::TPeriCTeCollection& lista);

    // Insurance, product, totals and the smaller groups.
    Nos GerarSeg();
    No GerarProdPred();
    No GerarTot();
    No GerarInfAdic();
    No GerarInfRespTec();

    // "yyyy-MM-ddTHH:mm:ss" followed by the UTC offset of the issuing state at that moment.
    QString DataHoraComFuso(const QDateTime& dataHora) const;

private:
    bool V3() const { return VersaoDF == TVersaoMDFe::ve300; }
    No Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const QVariant& valor,
             const char* descricao = "");
    void Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem);
    // The occurrence alert after a repeated group with more items than its maximum.
    void Limite(const char* id, const char* tag, int quantidade, int maximo);
    static void Anexar(TDODaXmlNode& pai, Nos&& nos);
    // The seals of a list, each "<tag><nLacre>...</nLacre></tag>".
    Nos GerarLacres(const mdfe::TlacresCollection& lista, const char* tag, const char* idLacre, const char* idLimite,
                    int maximo);
    No GerarDocumentoChave(const char* tag, const char* tagChave, const char* descricao, const QString& chave,
                           const QString& segCodBarra, bool comSegCodBarra, const QString& indReentrega,
                           const mdfe::TinfUnidTranspCTeCollection& unidades, const mdfe::TPeriCTeCollection* peri);
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TModoAssinatura;
using mdfe::TMDFeXmlWriterOptions;
using mdfe::TMDFeXmlWriter;
} // namespace doda
