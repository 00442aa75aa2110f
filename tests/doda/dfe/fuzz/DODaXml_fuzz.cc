// libFuzzer target of the XML reader entry point: any bytes are loaded into a reader's document,
// the tree is walked and every typed read tried. Errors must come out as the library's exceptions,
// never as a crash or a leak.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/base/DODaXmlReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

class LeitorFuzz : public doda::TDODaXmlReader {
public:
    bool LerXml() override
    {
        try {
            Documento().CarregarTexto(Arquivo);
        } catch (const doda::EDODaException&) {
            return false;
        }
        return true;
    }
};

constexpr doda::TTipoCampoXml kTipos[] = {
    doda::tcxTexto,        doda::tcxInteiro,      doda::tcxInteiro64,        doda::tcxData,
    doda::tcxDataHora,     doda::tcxDecimal2,     doda::tcxHora,             doda::tcxDataCompacta,
    doda::tcxHoraCompacta, doda::tcxDataBR,       doda::tcxDataHoraCompacta, doda::tcxLogico,
    doda::tcxDataCompactaBR, doda::tcxDataMDA,
};

void Percorrer(doda::TDODaXmlNode* no, int profundidade)
{
    for (doda::TTipoCampoXml tipo : kTipos) {
        try {
            (void)doda::ConteudoDoNo(no, tipo);
        } catch (const doda::EDODaException&) {
        }
    }
    for (doda::TDODaXmlAttribute* a : no->Atributos()) (void)doda::LerAtributo(a);
    (void)no->GetNomeLocal();
    if (profundidade < 64)
        for (doda::TDODaXmlNode* filho : no->Filhos()) Percorrer(filho, profundidade + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Raw bytes straight into the document (the parser decides the encoding).
    doda::TDODaXmlDocument doc(QStringLiteral("anterior"));
    try {
        doc.CarregarTexto(bytes);
    } catch (const doda::EDODaException&) {
    }

    // The reader route: the text as the program holds it.
    LeitorFuzz leitor;
    leitor.Arquivo = QString::fromUtf8(bytes);
    if (leitor.LerXml() && leitor.Documento().Raiz()) {
        doda::TDODaXmlNode* raiz = leitor.Documento().Raiz();
        Percorrer(raiz, 0);
        doda::TSignature s;
        doda::LerAssinatura(raiz, s);
        (void)doda::LerCNPJouCPF(raiz);
        (void)raiz->GetXmlExterno();
        if (raiz->Filhos().GetQuantidade() > 0) raiz->Filhos().Remover(raiz->Filhos().GetItem(0));
        raiz->SetConteudo(QStringLiteral("fim"));
        (void)leitor.Documento().GetTextoXml();
    }
    return 0;
}
