#include "doda/dfe/cte/DODaCTeInut.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXmlBase.h"

namespace doda::cte {

namespace {

const QString kInutCTeNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QString InutCTeZeros(int valor, int casas) { return QStringLiteral("%1").arg(valor, casas, 10, QLatin1Char('0')); }

// Accents out, double blanks single, line breaks ";", trimmed (the generator escapes the text).
QString InutCTeJustificativa(QString texto)
{
    texto = TiraAcentos(texto);
    while (texto.contains(QLatin1String("  "))) texto.replace(QStringLiteral("  "), QStringLiteral(" "));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(";")).replace(u'\n', u';').replace(u'\r', u';');
    return texto.trimmed();
}

} // namespace

bool TinutCTe::GerarXML()
{
    const QString cnpj = OnlyAlphaNum(CNPJ).toUpper();
    IDInutilizacao = QStringLiteral("ID") + InutCTeZeros(cUF, 2) + cnpj + InutCTeZeros(mod, 2) + InutCTeZeros(serie, 3) +
                     InutCTeZeros(nCTIni, 9) + InutCTeZeros(nCTFin, 9);
    TGerador& g = Gerador;
    g.ArquivoFormatoXML.clear();
    g.EscreverGrupo(QStringLiteral("inutCTe xmlns=\"") + kInutCTeNamespace + QStringLiteral("\" versao=\"") + versao + u'"');
    g.EscreverGrupo(QStringLiteral("infInut Id=\"") + IDInutilizacao + u'"');
    if (IDInutilizacao.size() < 39)
        g.IncluirAlerta(QStringLiteral("DP04"), QStringLiteral("ID"), QStringLiteral("ID de inutilização inválido"), QString());
    g.GerarCampo(tcxTexto, QStringLiteral("DP05"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
    g.GerarCampo(tcxTexto, QStringLiteral("DP06"), QStringLiteral("xServ"), 10, 10, 1, QStringLiteral("INUTILIZAR"));
    g.GerarCampo(tcxInteiro, QStringLiteral("DP07"), QStringLiteral("cUF"), 2, 2, 1, cUF, QStringLiteral("Código IBGE da UF"));
    if (CodigoUFparaUF(cUF).isEmpty())
        g.IncluirAlerta(QStringLiteral("DP07"), QStringLiteral("cUF"), QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE da UF"));
    if (ano > 2000) ano -= 2000;
    g.GerarCampo(tcxInteiro, QStringLiteral("DP08"), QStringLiteral("ano"), 2, 2, 1, ano, QStringLiteral("Ano"));
    g.GerarCampo(tcxTexto, QStringLiteral("DP09"), QStringLiteral("CNPJ"), 14, 14, 1, cnpj, QStringLiteral("CNPJ(MF)"));
    if (!CNPJValido(CNPJ))
        g.IncluirAlerta(QStringLiteral("DP09"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"), QStringLiteral("CNPJ(MF)"));
    g.GerarCampo(tcxInteiro, QStringLiteral("DP10"), QStringLiteral("mod"), 2, 2, 1, mod, QStringLiteral("Modelo do Documento Fiscal"));
    g.GerarCampo(tcxInteiro, QStringLiteral("DP11"), QStringLiteral("serie"), 1, 3, 1, serie, QStringLiteral("Série do Documento Fiscal"));
    g.GerarCampo(tcxInteiro, QStringLiteral("DP12"), QStringLiteral("nCTIni"), 1, 9, 1, nCTIni, QStringLiteral("Numero inicial"));
    g.GerarCampo(tcxInteiro, QStringLiteral("DP13"), QStringLiteral("nCTFin"), 1, 9, 1, nCTFin, QStringLiteral("Numero final"));
    if (nCTIni > nCTFin)
        g.IncluirAlerta(QStringLiteral("DP13"), QStringLiteral("nCTFin"), QStringLiteral("O numero final não pode ser menor que o inicial"),
                        QStringLiteral("Numero final"));
    g.GerarCampo(tcxTexto, QStringLiteral("CP14"), QStringLiteral("xJust"), 15, 255, 1, InutCTeJustificativa(xJust),
                 QStringLiteral("Justificativa"));
    g.EscreverGrupo(QStringLiteral("/infInut"));
    g.EscreverGrupo(QStringLiteral("/inutCTe"));
    return g.ListaDeAlertas.isEmpty();
}

bool TRetInutCTe::LerXml()
{
    try {
        TLeitor& l = Leitor;
        if (!l.ExtrairGrupo(1, QStringLiteral("inutCTe")).isEmpty()) Id = l.LerAtributo(QStringLiteral("Id")).toString();
        bool ret = !l.ExtrairGrupo(1, QStringLiteral("retInutCTe")).isEmpty();
        if (ret) versao = l.LerAtributo(QStringLiteral("versao"), QStringLiteral("retInutCTe")).toString();
        else if (l.ExtrairGrupo(1, QStringLiteral("infInut")).isEmpty()) return false;
        TDODaTipoAmbiente t = TDODaTipoAmbiente::taProducao;
        if (!TryStrToTipoAmbiente(l.LerCampo(tcxTexto, QStringLiteral("tpAmb")).toString(), t)) t = TDODaTipoAmbiente::taProducao;
        tpAmb = t;
        verAplic = l.LerCampo(tcxTexto, QStringLiteral("verAplic")).toString();
        cStat = l.LerCampo(tcxInteiro, QStringLiteral("cStat")).toInt();
        xMotivo = l.LerCampo(tcxTexto, QStringLiteral("xMotivo")).toString();
        cUF = l.LerCampo(tcxInteiro, QStringLiteral("cUF")).toInt();
        if (cStat == 102) {
            ano = l.LerCampo(tcxInteiro, QStringLiteral("ano")).toInt();
            CNPJ = l.LerCampo(tcxTexto, QStringLiteral("CNPJ")).toString();
            mod = l.LerCampo(tcxInteiro, QStringLiteral("mod")).toInt();
            serie = l.LerCampo(tcxInteiro, QStringLiteral("serie")).toInt();
            nCTIni = l.LerCampo(tcxInteiro, QStringLiteral("nCTIni")).toInt();
            nCTFin = l.LerCampo(tcxInteiro, QStringLiteral("nCTFin")).toInt();
            dhRecbto = l.LerCampo(tcxDataHora, QStringLiteral("dhRecbto")).toDateTime();
            nProt = l.LerCampo(tcxTexto, QStringLiteral("nProt")).toString();
        }
        if (!l.ExtrairGrupo(1, QStringLiteral("infInut")).isEmpty()) xJust = l.LerCampo(tcxTexto, QStringLiteral("xJust")).toString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace doda::cte
