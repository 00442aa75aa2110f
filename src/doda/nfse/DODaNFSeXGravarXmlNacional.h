#pragma once
// Writer of the national-standard layout: the service declaration (root "DPS", group "infDPS")
// and the issued note (root "NFSe", group "infNFSe", which carries the whole DPS). Group builders
// that municipal variants change are virtual.
#include "doda/nfse/DODaNFSeXGravarXml.h"

namespace doda {

class TNFSeW_PadraoNacional : public TNFSeWClass {
public:
    explicit TNFSeW_PadraoNacional(IDODaNFSeXProvider* provider);

    QString NomeClasse() const override { return QStringLiteral("TNFSeW_PadraoNacional"); }
    bool GerarXml() override;

    // The 42 digits of the declaration Id (without "DPS"). A part longer than its width leaves
    // the Id empty and names the field in `erro` (nothing is cut).
    QString GerarIdDPS(const QString& cMun, const QString& cpfCnpj, const QString& serie, const QString& numero,
                       QString* erro = nullptr) const;
    // The 50-digit access key of an issued note (49 digits and the modulo-11 check digit).
    QString GerarChaveNFSe(const QString& cMun, const QString& ambGer, const QString& cpfCnpj,
                           const QString& numero, const QString& uf, const QDateTime& data, qint64 cNum,
                           QString* erro = nullptr) const;
    int ObterCodigoMunicipioEmissao() const;
    bool TemConstrucaoCivil() const;

    virtual std::unique_ptr<TDODaXmlNode> GerarXMLDPS();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLInfDps();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLPrestador();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoNacionalTomador();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLServico();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLCodigoServico();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLObra();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoExteriorObra();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLAtividadeEvento();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoEvento();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoExteriorEvento();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLFornecedor(int item);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLTributacaoMunicipal();

    // The issued note.
    std::unique_ptr<TDODaXmlNode> GerarXmlNfse();
    std::unique_ptr<TDODaXmlNode> GerarXMLInfNFSe();
    std::unique_ptr<TDODaXmlNode> GerarXMLEmitente();
    std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoEmitente(const TEndereco& e);
    std::unique_ptr<TDODaXmlNode> GerarXMLValoresNFSe();

    QString VersaoDPS;
    // Variants set the base's switches: SemIdDPS (no DPS Id), NrMinSerieDPS (fewest digits of
    // "serie"), SemIdInfNFSe (empty NFS-e Id) and ModonNFSe (-1 writes "nNFSe" as "0").
    // The field of the last Id or key that did not fit, with its reason; empty when all fitted.
    QString ErroId;

    // Start of the alert text of a declaration Id part that does not fit.
    static QString PrefixoErroId() { return QStringLiteral("Id do DPS: "); }

protected:
    std::unique_ptr<TDODaXmlNode> GerarXMLSubstituicao();
    std::unique_ptr<TDODaXmlNode> GerarXMLRegimeTributacao();
    std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoPrestador();
    std::unique_ptr<TDODaXmlNode> GerarXMLTomador();
    std::unique_ptr<TDODaXmlNode> GerarXMLIntermediario();
    std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoParte(const TEndereco& e, bool tomador);
    void GerarXMLRua(TDODaXmlNode& pai, const TEndereco& e);
    std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoExterior(const TEndereco& e);
    std::unique_ptr<TDODaXmlNode> GerarXMLLocalPrestacao();
    std::unique_ptr<TDODaXmlNode> GerarXMLComercioExterior();
    std::unique_ptr<TDODaXmlNode> GerarXMLLocacaoSublocacao();
    std::unique_ptr<TDODaXmlNode> GerarXMLInformacoesComplementares();
    std::unique_ptr<TDODaXmlNode> GerarXMLValoresDPS();
    std::unique_ptr<TDODaXmlNode> GerarXMLDeducaoReducao();
    std::unique_ptr<TDODaXmlNode> GerarXMLDocDedRed(int item);
    std::unique_ptr<TDODaXmlNode> GerarXMLTributacaoFederal();
    std::unique_ptr<TDODaXmlNode> GerarXMLTotalTributos();
    std::unique_ptr<TDODaXmlNode> Grupo(const QString& nome) { return CriarElemento(nome); }
    // Date, time and the UTC offset of the state (or the fixed offset set by hand).
    QString DataHoraUF(const QDateTime& d, const QString& uf) const;
    // The Id of the declaration for the municipality text; records the part that does not fit.
    void DefinirIdDPS(const QString& cMun, const QString& cpfCnpj);
};

} // namespace doda
