#include "platform/net/XmlLeitura.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <mutex>

namespace platform {

namespace {

// Options never honoured for outside input.
constexpr int kOpcoesProibidas = XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID |
                                 XML_PARSE_HUGE | XML_PARSE_XINCLUDE | XML_PARSE_RECOVER;
constexpr int kOpcoesBase = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void Inicializar()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

struct Estado {
    bool dtd = false;
};

// Called by the parser when it meets "<!DOCTYPE", before any declaration inside it is read.
void RecusarDtd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* contexto = static_cast<xmlParserCtxtPtr>(ctx);
    static_cast<Estado*>(contexto->_private)->dtd = true;
    xmlStopParser(contexto);
}

void RecusarEntidade(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    RecusarDtd(ctx, nullptr, nullptr, nullptr);
}

class Contexto {
public:
    Contexto() : m_ctxt(xmlNewParserCtxt())
    {
        if (!m_ctxt) return;
        m_ctxt->_private = &m_estado;
        m_ctxt->sax->internalSubset = RecusarDtd;
        m_ctxt->sax->externalSubset = RecusarDtd;
        m_ctxt->sax->entityDecl = RecusarEntidade;
    }
    ~Contexto()
    {
        if (m_ctxt) xmlFreeParserCtxt(m_ctxt);
    }
    Contexto(const Contexto&) = delete;
    Contexto& operator=(const Contexto&) = delete;

    xmlParserCtxtPtr get() const { return m_ctxt; }

    // The parsed document, or nullptr with the reason.
    xmlDocPtr Resultado(xmlDocPtr doc, QString& erro, int* linha) const
    {
        if (m_estado.dtd) {
            if (doc) xmlFreeDoc(doc);
            erro = XmlMensagemDtdRecusada();
            if (linha) *linha = m_ctxt->input ? m_ctxt->input->line : 0;
            return nullptr;
        }
        if (doc) return doc;
        const xmlError* e = xmlCtxtGetLastError(m_ctxt);
        if (e && e->message) {
            erro = QString::fromUtf8(e->message).trimmed();
            if (linha) *linha = e->line;
        } else {
            erro = QStringLiteral("Document is empty");
            if (linha) *linha = 0;
        }
        return nullptr;
    }

private:
    xmlParserCtxtPtr m_ctxt;
    Estado m_estado;
};

int Opcoes(int extras) { return (kOpcoesBase | extras) & ~kOpcoesProibidas; }

} // namespace

QString XmlMensagemDtdRecusada()
{
    return QStringLiteral("XML com declaração DOCTYPE (DTD ou entidades) não é aceito");
}

xmlDocPtr LerXmlMemoria(const QByteArray& bytes, const char* codificacao, QString& erro, int* linha, int opcoesExtras)
{
    Inicializar();
    erro.clear();
    if (linha) *linha = 0;
    if (bytes.isEmpty() || bytes.size() >= INT_MAX) {
        erro = QStringLiteral("Document is empty");
        return nullptr;
    }
    Contexto ctxt;
    if (!ctxt.get()) {
        erro = QStringLiteral("Memória insuficiente para ler o XML");
        return nullptr;
    }
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                      codificacao, Opcoes(opcoesExtras));
    return ctxt.Resultado(doc, erro, linha);
}

xmlDocPtr LerXmlArquivo(const QString& arquivo, QString& erro, int* linha, int opcoesExtras)
{
    // Read here rather than by the parser, which would print its own message for a missing file.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(arquivo, f.errorString());
        if (linha) *linha = 0;
        return nullptr;
    }
    return LerXmlMemoria(f.readAll(), nullptr, erro, linha, opcoesExtras);
}

} // namespace platform
