#pragma once
// Base of every NFS-e document reader: the test that tells an NFS-e from an RPS, the recovery of
// service items from a description the writer base built from them, the completion of the link,
// the normalisation of service codes and rates, the municipality lookup, the service-code table
// and the readers of the IBS/CBS groups. The base reads no document itself: LerXml is the layout's.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaXmlReader.h"
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXConversao.h"
#include "doda/nfse/DODaNFSeXGravarXml.h"

#include <QString>

#include <memory>

namespace doda {

class IDODaNFSeXProvider;

class TNFSeRClass : public TDODaXmlReader {
public:
    explicit TNFSeRClass(IDODaNFSeXProvider* provider);
    ~TNFSeRClass() override;

    virtual QString NomeClasse() const { return QStringLiteral("TNFSeRClass"); }
    // The layout's reading; the base raises "<class>.LerXml, não implementado".
    bool LerXml() override;
    virtual void Configuracao();
    // NFS-e when the text (known prefixes removed, lower case) ends an NFS-e information or
    // identification element; RPS otherwise.
    virtual TtpXML DefinirTipoXml(const QString& xml);
    virtual QString NormatizarXml(const QString& xml) { return xml; }

    // Service items back from a description built from them (tabulated or JSON form).
    void LerDiscriminacao(const QString& discriminacao);
    void LerLinkNFSe();
    QString NormatizarItemListaServico(const QString& codigo);
    static QString NormatizarCodigoServico(const QString& codigo);
    static double NormatizarAliquota(double aliquota) { return aliquota < 1 ? aliquota * 100 : aliquota; }
    void ObterNomeMunicipioUF(int codigo, QString& uf, QString& nome) const;
    void CarregarTabServicos(bool somenteUmaVez = true);
    QString ObterDescricaoServico(const QString& codigo);

    // IBS/CBS groups (a null element reads nothing).
    virtual void LerXMLIBSCBS(const TDODaXmlNode* no, TIBSCBSDPS& grupo);
    virtual void LerXMLgRefNFSe(const TDODaXmlNode* no);
    virtual void LerXMLDestinatario(const TDODaXmlNode* no, TDadosdaPessoa& dest);
    virtual void LerXMLEndereco(const TDODaXmlNode* no, Tender& endereco);
    virtual void LerXMLImovel(const TDODaXmlNode* no, TDadosimovel& imovel);
    virtual void LerXMLEnderecoExterior(const TDODaXmlNode* no, TenderImovel& endereco);
    virtual void LerXMLTributos(const TDODaXmlNode* no, Tvalorestrib& valores);
    virtual void LerXMLDocumentos(const TDODaXmlNode* no, TgReeRepRes& grupo);
    virtual void LerXMLgIBSCBS(const TDODaXmlNode* no, TgIBSCBS& grupo);
    virtual void LerXMLgTribRegular(const TDODaXmlNode* no, TgTribRegular& grupo);
    virtual void LerXMLgDif(const TDODaXmlNode* no, TgDif& grupo);
    // The NFS-e's own group (what the national authority computed); the UF of the incidence
    // municipality comes from the municipality table.
    void LerValoresIBSCBS(const TDODaXmlNode* no, TIBSCBSNfse& grupo);

    TNFSe* FNFSe = nullptr;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TtpXML tpXML = TtpXML::txmlRPS;
    TDODaTipoAmbiente Ambiente = TDODaTipoAmbiente::taProducao;
    const platform::TCustomIniFile* IniParams = nullptr;
    QString QuebraLinha = QStringLiteral(";");
    bool TabServicosCarregada = false;

protected:
    static QString Texto(const TDODaXmlNode* no, const QString& nome);
    static double Decimal(const TDODaXmlNode* no, const QString& nome);
    static int Inteiro(const TDODaXmlNode* no, const QString& nome);
    static const TDODaXmlNode* Filho(const TDODaXmlNode* no, const QString& nome);

    IDODaNFSeXProvider* FAOwner;
    std::shared_ptr<const TNFSeTabServicos> FTabServicos;
};

} // namespace doda
