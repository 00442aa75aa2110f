#include "doda/dfe/nfe/print/NFeDAInutRLRetrato.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeConsultas.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

using namespace platform::report;

namespace {

constexpr int NFeDAInutRLRetratoLargura = 718;

QString NFeDAInutRLRetratoSerif() { return TFonte::Familia(TNomeFonte::nfTimesNewRoman); }

} // namespace

struct TfrmNFeDAInutRLRetrato::TControles {
    TReportBand *rlb_01_Titulo, *rlb_02_Emitente, *rlb_03_Inutilizacao, *rlb_07_Rodape;
    TReportLabel *rllRazaoEmitente, *rllCNPJEmitente, *rllEnderecoEmitente, *rllBairroEmitente, *rllCEPEmitente;
    TReportLabel *rllMunEmitente, *rllFoneEmitente, *rllInscEstEmitente;
    TReportLabel *rllOrgao, *rllTipoAmbiente, *rllAno, *rllModelo, *rllSerie, *rllNumeracao, *rllStatus, *rllProtocolo;
    TReportLabel *rllJustificativa, *rllDataHoraImpressao, *rllblSistema;
    std::vector<std::pair<TReportLabel*, double>> rotulos;
};

TfrmNFeDAInutRLRetrato::TfrmNFeDAInutRLRetrato() : c(std::make_unique<TControles>())
{
    TReport& r = *RLNFeInut;
    auto& rot = c->rotulos;
    auto rotulo = [&rot](TReportBand* b, const QString& texto, int left, int top, int width, int px, bool negrito = false,
                         TReportAlignment a = TReportAlignment::taLeftJustify) {
        TReportLabel* l = Rotulo(b, texto, left, top, width, px + 5, FontePx(NFeDAInutRLRetratoSerif(), px, negrito), a);
        rot.push_back({l, l->Font.Size});
        return l;
    };
    // caption above, value below
    auto campo = [&](TReportBand* b, const QString& titulo, int left, int top, int width) {
        rotulo(b, titulo, left, top, width, 9, true);
        return rotulo(b, QString(), left, top + 14, width, 11);
    };
    const TReportAlignment centro = TReportAlignment::taCenter;

    c->rlb_01_Titulo = r.AddBand(TReportBandKind::btTitle, 70);
    c->rlb_01_Titulo->Borders.SetAll(true);
    rotulo(c->rlb_01_Titulo, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"), 0, 6, NFeDAInutRLRetratoLargura, 16, true, centro);
    rotulo(c->rlb_01_Titulo, QStringLiteral("Não possui valor fiscal, simples representação do fato indicado abaixo."), 0, 30, NFeDAInutRLRetratoLargura, 13, false, centro);
    rotulo(c->rlb_01_Titulo, QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."), 0, 48, NFeDAInutRLRetratoLargura, 13, false, centro);

    c->rlb_02_Emitente = r.AddBand(TReportBandKind::btTitle, 110);
    c->rlb_02_Emitente->Borders.SetAll(true);
    rotulo(c->rlb_02_Emitente, QStringLiteral("EMITENTE"), 4, 2, 300, 11, true);
    c->rllRazaoEmitente = campo(c->rlb_02_Emitente, QStringLiteral("NOME / RAZÃO SOCIAL"), 4, 18, 460);
    c->rllCNPJEmitente = campo(c->rlb_02_Emitente, QStringLiteral("CNPJ / CPF"), 470, 18, 240);
    c->rllEnderecoEmitente = campo(c->rlb_02_Emitente, QStringLiteral("ENDEREÇO"), 4, 48, 400);
    c->rllBairroEmitente = campo(c->rlb_02_Emitente, QStringLiteral("BAIRRO / DISTRITO"), 410, 48, 190);
    c->rllCEPEmitente = campo(c->rlb_02_Emitente, QStringLiteral("CEP"), 606, 48, 104);
    c->rllMunEmitente = campo(c->rlb_02_Emitente, QStringLiteral("MUNICÍPIO"), 4, 78, 400);
    c->rllFoneEmitente = campo(c->rlb_02_Emitente, QStringLiteral("FONE / FAX"), 410, 78, 150);
    c->rllInscEstEmitente = campo(c->rlb_02_Emitente, QStringLiteral("INSCRIÇÃO ESTADUAL"), 566, 78, 144);

    c->rlb_03_Inutilizacao = r.AddBand(TReportBandKind::btTitle, 150);
    c->rlb_03_Inutilizacao->Borders.SetAll(true);
    rotulo(c->rlb_03_Inutilizacao, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO"), 4, 2, 400, 11, true);
    c->rllOrgao = campo(c->rlb_03_Inutilizacao, QStringLiteral("ORGÃO"), 4, 18, 80);
    c->rllTipoAmbiente = campo(c->rlb_03_Inutilizacao, QStringLiteral("AMBIENTE"), 90, 18, 250);
    c->rllAno = campo(c->rlb_03_Inutilizacao, QStringLiteral("ANO"), 346, 18, 60);
    c->rllModelo = campo(c->rlb_03_Inutilizacao, QStringLiteral("MODELO"), 412, 18, 70);
    c->rllSerie = campo(c->rlb_03_Inutilizacao, QStringLiteral("SÉRIE"), 488, 18, 70);
    c->rllNumeracao = campo(c->rlb_03_Inutilizacao, QStringLiteral("NÚMERAÇÃO INUTILIZADA"), 564, 18, 150);
    c->rllStatus = campo(c->rlb_03_Inutilizacao, QStringLiteral("STATUS"), 4, 48, 460);
    c->rllProtocolo = campo(c->rlb_03_Inutilizacao, QStringLiteral("Nº PROTOCOLO"), 470, 48, 240);
    rotulo(c->rlb_03_Inutilizacao, QStringLiteral("JUSTIFICATIVA"), 4, 78, 300, 9, true);
    c->rllJustificativa = Memo(c->rlb_03_Inutilizacao, 4, 92, NFeDAInutRLRetratoLargura - 8, 16, FontePx(NFeDAInutRLRetratoSerif(), 11));
    rot.push_back({c->rllJustificativa, c->rllJustificativa->Font.Size});

    c->rlb_07_Rodape = r.AddBand(TReportBandKind::btFooter, 22);
    c->rlb_07_Rodape->Borders.Top = true;
    c->rllDataHoraImpressao = rotulo(c->rlb_07_Rodape, QString(), 0, 4, 300, 9);
    c->rllblSistema = rotulo(c->rlb_07_Rodape, QString(), 300, 4, NFeDAInutRLRetratoLargura - 300, 9, false, TReportAlignment::taRightJustify);

    r.BeforePrint = [this](TReport& rel, bool&) {
        TDFeReportFortes::AplicarMargens(rel, *DANFE);
        ConfigurarFontesInutilizacao();
        PreencherInutilizacao();
    };
}

TfrmNFeDAInutRLRetrato::~TfrmNFeDAInutRLRetrato() = default;

void TfrmNFeDAInutRLRetrato::ConfigurarFontesInutilizacao()
{
    const TNomeFonte nome = DANFE->Fonte().Nome;
    for (auto& [rotulo, projetado] : c->rotulos) {
        rotulo->Font.Name = TFonte::Familia(nome);
        rotulo->Font.Size = nome == TNomeFonte::nfCourierNew ? projetado - 1 : projetado;
    }
}

void TfrmNFeDAInutRLRetrato::PreencherInutilizacao()
{
    RLNFeInut->Title = QStringLiteral("Inutilização");
    // the issuer box is shown when an NF-e gives its data
    c->rlb_02_Emitente->Visible = DocumentoNFe != nullptr;
    if (DocumentoNFe) {
        const TEmit& e = *DocumentoNFe->emit;
        const TenderEmit& end = *e.enderEmit;
        c->rllRazaoEmitente->Text = e.xNome;
        c->rllCNPJEmitente->Text = FormatarCNPJouCPF(e.CNPJCPF);
        c->rllEnderecoEmitente->Text = end.xLgr + QStringLiteral(", ") + end.nro + (end.xCpl.isEmpty() ? QString() : u' ' + end.xCpl);
        c->rllBairroEmitente->Text = end.xBairro;
        c->rllCEPEmitente->Text = FormatarCEP(QString::number(end.CEP).rightJustified(8, u'0'));
        c->rllMunEmitente->Text = end.xMun;
        c->rllFoneEmitente->Text = FormatarFone(end.fone);
        c->rllInscEstEmitente->Text = e.IE;
    }
    const TRetInutNFe& ret = *InutNFe->retInutNFe;
    c->rllOrgao->Text = QString::number(ret.cUF);
    c->rllTipoAmbiente->Text = ret.tpAmb == TDODaTipoAmbiente::taProducao ? QStringLiteral("PRODUÇÃO")
                                                                           : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
    c->rllAno->Text = QString::number(ret.ano);
    c->rllModelo->Text = QString::number(ret.mod);
    c->rllSerie->Text = QString::number(ret.serie);
    c->rllNumeracao->Text = QString::number(ret.nNFIni) + QStringLiteral(" a ") + QString::number(ret.nNFFin);
    c->rllStatus->Text = QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo;
    c->rllProtocolo->Text = ret.nProt + u' ' + FormatDateTimeBr(ret.dhRecbto);
    QString justificativa = ret.xJust;
    const QString marcador = DANFE->GetQuebraDeLinha();
    if (!marcador.isEmpty())
        justificativa.replace(marcador, QStringLiteral("\r\n"));
    c->rllJustificativa->Text = justificativa;
    c->rllDataHoraImpressao->Text = QStringLiteral("DATA E HORA DA IMPRESSÃO: ") + FormatDateTimeBr(QDateTime::currentDateTime());
    QString sistema = DANFE->Sistema.trimmed();
    if (!DANFE->Usuario.isEmpty())
        sistema = sistema.isEmpty() ? DANFE->Usuario : sistema + QStringLiteral(" - ") + DANFE->Usuario;
    if (sistema.isEmpty())
        sistema = TDODaDFeReport::CreditoPadrao();
    c->rllblSistema->Text = sistema;
}

} // namespace doda
