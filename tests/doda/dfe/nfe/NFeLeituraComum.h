#pragma once
// What the NF-e reader tests share: reading a text into a fresh model, writing a model back as the
// document list does, and a small hand-written document to which a test adds or changes a few
// elements.
#include "NFeEscritaComum.h"

#include "doda/dfe/nfe/DODaNFeXmlReader.h"

#include <QString>

#include <memory>

namespace nfeleitura {

using namespace doda;

// A fresh model filled from the text; the reader's exception passes through.
inline std::unique_ptr<TNFe> Ler(const QString& xml)
{
    auto nfe = std::make_unique<TNFe>();
    TNFeXmlReader r(nfe.get());
    r.Arquivo = xml;
    r.LerXml();
    return nfe;
}

// The message of the read's failure, or empty when the read succeeds.
inline QString FalhaAoLer(const QString& xml, TNFe* alvo = nullptr)
{
    TNFe local;
    TNFeXmlReader r(alvo ? alvo : &local);
    r.Arquivo = xml;
    try {
        r.LerXml();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// A small layout-4.00 NF-e whose parts a test can replace: `ide` (the elements after "natOp"), the
// groups between "emit" and "det", the items, and the groups after "total" ("transp" included).
struct Documento {
    QString versao = QStringLiteral("4.00");
    QString ide = QStringLiteral("<mod>55</mod><serie>1</serie><nNF>123</nNF>"
                                 "<dhEmi>2026-12-17T10:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
                                 "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV>"
                                 "<tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres>"
                                 "<procEmi>0</procEmi><verProc>Ordavo 1.0</verProc>");
    QString cNF = QStringLiteral("<cNF>12345678</cNF>");
    QString emit = QStringLiteral("<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE LTDA</xNome>"
                                  "<enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro>"
                                  "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP>"
                                  "</enderEmit><IE>110042490114</IE><CRT>3</CRT></emit>");
    QString partes = QStringLiteral("<dest><CNPJ>00000000000191</CNPJ><xNome>CLIENTE TESTE SA</xNome>"
                                    "<enderDest><xLgr>RUA B</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>"
                                    "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF></enderDest>"
                                    "<indIEDest>9</indIEDest></dest>");
    QString itens = Item(1, QStringLiteral("<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
                                           "<vBC>21.00</vBC><pICMS>18.00</pICMS><vICMS>3.78</vICMS></ICMS00></ICMS>"));
    QString total = QStringLiteral("<total><ICMSTot><vBC>21.00</vBC><vICMS>3.78</vICMS><vProd>21.00</vProd>"
                                   "<vNF>21.00</vNF></ICMSTot></total>");
    QString depois = QStringLiteral("<transp><modFrete>9</modFrete></transp>"
                                    "<pag><detPag><tPag>01</tPag><vPag>21.00</vPag></detPag></pag>");
    QString aposInfNFe;

    // One "det" with the given taxes (inside "imposto") and product extras (at the end of "prod").
    static QString Item(int n, const QString& impostos, const QString& extrasProd = QString(),
                        const QString& extrasDet = QString())
    {
        return QStringLiteral("<det nItem=\"%1\"><prod><cProd>00%1</cProd><cEAN>SEM GTIN</cEAN>"
                              "<xProd>PRODUTO %1</xProd><NCM>22030000</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                              "<qCom>2.0000</qCom><vUnCom>10.5000000000</vUnCom><vProd>21.00</vProd>"
                              "<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
                              "<vUnTrib>10.5000000000</vUnTrib><indTot>1</indTot>%3</prod>"
                              "<imposto>%2</imposto>%4</det>")
            .arg(n)
            .arg(impostos, extrasProd, extrasDet);
    }

    QString Texto() const
    {
        return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                              "<infNFe Id=\"NFe35261211222333000181550010000001231123456783\" versao=\"%1\">"
                              "<ide><cUF>35</cUF>%2<natOp>VENDA</natOp>%3</ide>%4%5%6%7%8</infNFe>%9</NFe>")
            .arg(versao, cNF, ide, emit, partes, itens, total, depois, aposInfNFe);
    }
};

} // namespace nfeleitura
