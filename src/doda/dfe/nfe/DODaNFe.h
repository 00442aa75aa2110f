#pragma once
// TDODaNFe: the component through which the program issues and manages NF-e (model 55) and NFC-e
// (model 65) documents: the loaded documents, the event batch, the number-voiding request and the
// NF-e web services; sending a batch, sending events, situation queries, voiding, CSC
// administration and the DF-e distribution; the NFC-e QR-code text, the consultation address and
// the contingency key of the DANFE.
//
//   TDODaNFe nfe;
//   nfe.Configuracoes().Geral().SetModeloDF(TdfeModeloDF::moNFCe);
//   NotaFiscal* nf = nfe.Documentos->Add();   // fill nf->NFe, or CarregarTexto(...)
//   nfe.Enviar(QStringLiteral("1"), false, true, false);
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"
#include "doda/dfe/nfe/DODaNFeConfiguracoes.h"
#include "doda/dfe/nfe/DODaNFeEnvEvento.h"
#include "doda/dfe/nfe/DODaNFeInutNFe.h"

#include <QHash>

#include <memory>

namespace doda {

class TNotasFiscais;
class TWebServices;
class TDODaDFeDANFeReport;

class EDODaNFeException : public EDODaDFeException {
public:
    using EDODaDFeException::EDODaDFeException;
};

// Holder of one correction-letter event batch.
class TCartaCorrecao {
public:
    TOwned<TEventoNFe> CCe = std::make_unique<TEventoNFe>();
};

class TDODaNFe : public TDODaDFe {
public:
    TDODaNFe();
    ~TDODaNFe() override;

    // ---- settings and overrides ------------------------------------------------------------------
    TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(TDODaDFe::Configuracoes()); }
    std::unique_ptr<TConfiguracoes> CriarConfiguracoes() override;
    QString NomeSchemaDoServico(const QString& servico) const override;
    QString NomeModeloDFe() const override;
    QString PacoteSchemas() const override { return QStringLiteral("nfe/PL_010_V1.30"); }
    QString UriNamespace() const override;
    // Reloading the table also forgets the QR-code addresses read from it.
    void CarregarIniServicos(bool apenasSeNaoCarregado = true) override;

    // ---- owned parts ---------------------------------------------------------------------------
    std::unique_ptr<TNotasFiscais> Documentos;
    std::unique_ptr<TCartaCorrecao> Correcao;
    std::unique_ptr<TEventoNFe> LoteEventos;
    std::unique_ptr<TinutNFe> PedidoInutilizacao;
    std::unique_ptr<TWebServices> Servicos;

    // The linked print component (not owned). Linking either side links both; linking another one
    // unlinks the former; nullptr only unlinks. Freeing either side clears the other's link.
    TDODaDFeDANFeReport* DANFE() const { return FDANFE; }
    void SetDANFE(TDODaDFeDANFeReport* valor);

    int Status() const { return FStatus; }
    void SetStatus(int valor);

    // ---- operations ----------------------------------------------------------------------------
    // Signs, validates and sends the loaded documents as one batch; with `imprimir` and a linked
    // DANFE, prints every confirmed document once, in list order.
    bool Enviar(const QString& lote, bool imprimir = true, bool sincrono = false, bool zipado = false);
    bool Enviar(qint64 lote, bool imprimir = true, bool sincrono = false, bool zipado = false);
    bool TransmitirEventos(qint64 idLote);
    // False when any of the queries failed.
    bool Consultar(const QString& chave = QString(), bool extrairEventos = false);
    bool InutilizarNumeracao(const QString& CNPJ, const QString& justificativa, int ano, int serie, int numeroInicial,
                             int numeroFinal);
    bool AdministrarCSC(const QString& raizCNPJ, TdfeIndOperacao indOperacao, int idCSC, const QString& codigoCSC);
    bool ConsultarDistribuicao(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU,
                               const QString& chave);
    bool ConsultarDistribuicaoPorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU);
    bool ConsultarDistribuicaoPorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU);
    bool ConsultarDistribuicaoPorChave(int cUFAutor, const QString& CNPJCPF, const QString& chave);

    // ---- texts of a document -------------------------------------------------------------------
    // The QR-code text; raises when versions 1 or 2 need the CSC and it or its id is not set.
    QString MontarQRCode(const TNFe& nfe);
    QString URLConsultaPorChave(int cUF, TDODaTipoAmbiente ambiente, double versao);
    QString GerarChaveContingencia(const TNFe& nfe);
    static bool CalcularDigitoContingencia(const QString& base, int& digito);

    // ---- service lookups -----------------------------------------------------------------------
    void ObterServicoDoLayout(TLayOut layout, double& versao, QString& url, QString& wsdl, QString& soapAction);
    QString VersaoServicoTexto(TLayOut layout);
    QString ArquivoSchemaDoLayout(TLayOut layout, double versao);
    QString ArquivoSchemaEvento(TSchemaNFe schema, double versao);

    static bool UsarLayoutAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int cUF);
    static TdfeVersaoQrCode VersaoQRCodeEfetiva(TdfeVersaoQrCode configurada, TdfeVersaoDF versao);
    static bool StatusConfirmado(int cStat) { return cStat == 100 || cStat == 120 || cStat == 150; }
    static bool StatusAutorizado(int cStat) { return StatusConfirmado(cStat); }
    static bool StatusCancelado(int cStat) { return cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155; }

private:
    // The "URL-QRCode" address of the table by model section, state, environment and QR version.
    QString EnderecoQRCode(const QString& secao, int cUF, TDODaTipoAmbiente ambiente, double versao);

    int FStatus = 0;
    TDODaDFeDANFeReport* FDANFE = nullptr;
    QHash<int, QString> FEnderecosQRCode;
};

} // namespace doda
