#include "doda/dfe/base/DODaXml.h"

#include "platform/net/XmlLeitura.h"

#include <QByteArray>
#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <mutex>

namespace doda {

namespace {

void InicializarLibXml()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

const xmlChar* Xc(const QByteArray& bytes) { return reinterpret_cast<const xmlChar*>(bytes.constData()); }

QString DeUtf8(const xmlChar* texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}

// The text of the library's last error, or a fallback when the library recorded none.
QString UltimoErro(const QString& seNenhum)
{
    const xmlError* erro = xmlGetLastError();
    if (erro && erro->message) return QString::fromUtf8(erro->message);
    return seNenhum;
}

class Buffer {
public:
    Buffer() : m_buf(xmlBufferCreate()) {}
    ~Buffer() { xmlBufferFree(m_buf); }
    xmlBufferPtr get() const { return m_buf; }
    QString texto() const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(m_buf)), xmlBufferLength(m_buf));
    }

private:
    xmlBufferPtr m_buf;
};

QString DumpNode(xmlDocPtr doc, xmlNodePtr node)
{
    Buffer buf;
    xmlNodeDump(buf.get(), doc, node, 0, 0);
    return buf.texto();
}

} // namespace

// Node ------------------------------------------------------------------------------------------

TDODaXmlNode::TDODaXmlNode(TDODaXmlDocument* documento, xmlNodePtr node)
    : m_node(node), m_documento(documento), m_namespaces(this), m_filhos(this), m_atributos(this),
      m_cursorNamespaces(m_namespaces), m_cursorFilhos(m_filhos), m_cursorAtributos(m_atributos)
{
    if (!documento) throw EDODaXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!node) throw EDODaXmlException(QStringLiteral("XmlNode não pode ser nulo."));
    node->_private = this;
    // Only elements own declarations, children and attributes (the children of an entity
    // reference are the entity's, shared by every reference).
    if (node->type != XML_ELEMENT_NODE) return;
    for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
        m_namespaces.Adicionar(std::make_unique<TDODaXmlNamespace>(this, ns));
    for (xmlNodePtr filho = node->children; filho; filho = filho->next)
        m_filhos.Adicionar(std::make_unique<TDODaXmlNode>(documento, filho));
    for (xmlAttrPtr attr = node->properties; attr; attr = attr->next)
        if (attr->type == XML_ATTRIBUTE_NODE) m_atributos.Adicionar(std::make_unique<TDODaXmlAttribute>(this, attr));
}

// The library subtree of this wrapper is about to be freed as a whole: the wrappers under it must
// not touch it any more.
void TDODaXmlNode::Esquecer()
{
    for (auto& filho : m_filhos.m_itens) filho->Esquecer();
    if (m_node) m_node->_private = nullptr;
    m_node = nullptr;
}

TDODaXmlNode::~TDODaXmlNode()
{
    if (!m_node) return;
    xmlNodePtr node = m_node;
    for (auto& filho : m_filhos.m_itens) filho->Esquecer();
    node->_private = nullptr;
    m_node = nullptr;
    xmlUnlinkNode(node);
    xmlFreeNode(node); // frees children, attributes and namespace declarations with it
}

QString TDODaXmlNode::GetNome() const { return DeUtf8(m_node ? m_node->name : nullptr); }

QString TDODaXmlNode::GetNomeLocal() const
{
    const QString nome = GetNome();
    const qsizetype p = nome.indexOf(QLatin1Char(':'));
    return p < 0 ? nome : nome.mid(p + 1);
}

QString TDODaXmlNode::GetConteudo() const
{
    if (!m_node) return QString();
    xmlChar* c = xmlNodeGetContent(m_node);
    const QString r = DeUtf8(c);
    xmlFree(c);
    return r;
}

QString TDODaXmlNode::GetXmlExterno() const
{
    return m_node ? DumpNode(m_documento->Handle(), m_node) : QString();
}

QString TDODaXmlNode::GetXmlInterno() const
{
    QString r;
    for (const TDODaXmlNode* filho : m_filhos)
        if (filho->m_node) r += DumpNode(m_documento->Handle(), filho->m_node);
    return r;
}

xmlElementType TDODaXmlNode::GetTipo() const { return m_node->type; }

// After the library added a node at the end of the children by itself (text added to an
// element), wrap it unless it is the wrapped text it was merged into.
void TDODaXmlNode::AdotarUltimoFilho()
{
    xmlNodePtr ultimo = m_node->last;
    if (ultimo && !ultimo->_private) m_filhos.Adicionar(std::make_unique<TDODaXmlNode>(m_documento, ultimo));
}

void TDODaXmlNode::SetConteudo(const QString& texto)
{
    static const QString kInicio = QStringLiteral("<![CDATA[");
    static const QString kFim = QStringLiteral("]]>");
    const qsizetype inicio = texto.indexOf(kInicio);
    if (inicio < 0) {
        const QByteArray utf8 = texto.toUtf8();
        xmlNodeAddContentLen(m_node, Xc(utf8), static_cast<int>(utf8.size()));
        AdotarUltimoFilho();
        return;
    }
    const qsizetype de = inicio + kInicio.size();
    const qsizetype fim = texto.indexOf(kFim, de);
    const QString dentro = fim < 0 ? QString() : texto.mid(de, fim - de);
    AnexarFilho(m_documento->CriarCDATA(dentro));
}

void TDODaXmlNode::DefinirTexto(const QString& texto)
{
    for (int i = 0; i < m_filhos.GetQuantidade(); ++i) {
        TDODaXmlNode* filho = m_filhos.GetItem(i);
        if (filho->m_node && filho->m_node->type == XML_TEXT_NODE) {
            m_filhos.Remover(filho);
            break;
        }
    }
    const QByteArray utf8 = texto.toUtf8();
    AnexarFilho(std::make_unique<TDODaXmlNode>(m_documento, xmlNewDocText(m_documento->Handle(), Xc(utf8))));
}

TDODaXmlNode* TDODaXmlNode::AdicionarFilho(const QString& nome, const QString& namespaceUri, const QString& prefixo)
{
    return AnexarFilho(m_documento->CriarElemento(nome, namespaceUri, prefixo));
}

TDODaXmlNode* TDODaXmlNode::AnexarFilho(std::unique_ptr<TDODaXmlNode> node)
{
    if (!node || !node->m_node) return nullptr;
    xmlNodePtr proprio = node->m_node;
    xmlNodePtr resultado = xmlAddChild(m_node, proprio);
    if (!resultado) return nullptr; // the library refused it; the caller's wrapper frees it
    if (resultado != proprio) {
        // Merged into the text before it: the library freed the added node (a text, no children).
        node->m_node = nullptr;
        if (resultado->_private) return static_cast<TDODaXmlNode*>(resultado->_private);
        return m_filhos.Adicionar(std::make_unique<TDODaXmlNode>(m_documento, resultado));
    }
    node->m_documento = m_documento;
    return m_filhos.Adicionar(std::move(node));
}

TDODaXmlAttribute* TDODaXmlNode::DefinirAtributo(const QString& nome, const QString& valor)
{
    const QByteArray n = nome.toUtf8(), v = valor.toUtf8();
    xmlAttrPtr attr = xmlSetProp(m_node, Xc(n), Xc(v));
    if (!attr) throw EDODaXmlException(QStringLiteral("Erro ao adicionar atributo"));
    for (TDODaXmlAttribute* existente : m_atributos)
        if (existente->Handle() == attr) return existente; // the value of an existing attribute changed
    return m_atributos.Adicionar(std::make_unique<TDODaXmlAttribute>(this, attr));
}

TDODaXmlNamespace* TDODaXmlNode::AdicionarNamespace(const QString& namespaceUri, const QString& prefixo)
{
    if (namespaceUri.trimmed().isEmpty())
        throw EDODaXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    const QByteArray uri = namespaceUri.toUtf8(), pre = prefixo.toUtf8();
    xmlNsPtr ns = xmlNewNs(m_node, Xc(uri), prefixo.trimmed().isEmpty() ? nullptr : Xc(pre));
    if (!ns) throw EDODaXmlException(QStringLiteral("Erro ao adicionar namespace"));
    return m_namespaces.Adicionar(std::make_unique<TDODaXmlNamespace>(this, ns));
}

bool TDODaXmlNode::ProximoFilho(TDODaXmlNode*& node)
{
    const bool ok = m_cursorFilhos.MoverProximo();
    node = ok ? m_cursorFilhos.GetAtual() : nullptr;
    return ok;
}

bool TDODaXmlNode::ProximoAtributo(TDODaXmlAttribute*& atributo)
{
    const bool ok = m_cursorAtributos.MoverProximo();
    atributo = ok ? m_cursorAtributos.GetAtual() : nullptr;
    return ok;
}

// Lists --------------------------------------------------------------------------------------

void TDODaXMLNodeList::Remover(TDODaXmlNode* node)
{
    for (auto it = m_itens.begin(); it != m_itens.end(); ++it) {
        if (it->get() == node) {
            m_itens.erase(it); // frees the wrapper and its library subtree
            return;
        }
    }
    throw EDODaXmlException(QStringLiteral("Item não se encontra na lista."));
}

TDODaXmlNode* TDODaXMLNodeList::Buscar(const QString& nome) const
{
    for (const auto& n : m_itens)
        if (n->GetNome() == nome) return n.get();
    return nullptr;
}

std::vector<TDODaXmlNode*> TDODaXMLNodeList::BuscarTodos(const QString& nome) const
{
    std::vector<TDODaXmlNode*> r;
    for (const auto& n : m_itens)
        if (n->GetNome() == nome) r.push_back(n.get());
    return r;
}

TDODaXmlNode* TDODaXMLNodeList::BuscarNomeLocal(const QString& nome) const
{
    for (const auto& n : m_itens)
        if (n->GetNomeLocal() == nome) return n.get();
    return nullptr;
}

std::vector<TDODaXmlNode*> TDODaXMLNodeList::BuscarTodosNomeLocal(const QString& nome) const
{
    std::vector<TDODaXmlNode*> r;
    for (const auto& n : m_itens)
        if (n->GetNomeLocal() == nome) r.push_back(n.get());
    return r;
}

TDODaXmlAttribute* TDODaXMLAttributeList::Buscar(const QString& nome) const
{
    for (const auto& a : m_itens)
        if (a->GetNome() == nome) return a.get();
    return nullptr;
}

// Attribute ------------------------------------------------------------------------------------

QString TDODaXmlAttribute::GetNome() const { return DeUtf8(m_atributo ? m_atributo->name : nullptr); }

QString TDODaXmlAttribute::GetConteudo() const
{
    if (!m_atributo || !m_dono || !m_dono->Handle()) return QString();
    xmlChar* c = xmlGetNoNsProp(m_dono->Handle(), m_atributo->name);
    const QString r = DeUtf8(c);
    xmlFree(c);
    return r;
}

// Document -------------------------------------------------------------------------------------

TDODaXmlDocument::TDODaXmlDocument(const QString& nomeRaiz, const QString& namespaceUri, const QString& prefixo)
{
    InicializarLibXml();
    m_doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!nomeRaiz.isEmpty()) {
        auto raiz = std::make_unique<TDODaXmlNode>(this, xmlNewDocNode(m_doc, nullptr, Xc(nomeRaiz.toUtf8()), nullptr));
        TDODaXmlNode* r = SetRaiz(std::move(raiz));
        if (!namespaceUri.isEmpty()) r->AdicionarNamespace(namespaceUri, prefixo);
    }
}

TDODaXmlDocument::~TDODaXmlDocument()
{
    m_raiz.reset();
    xmlFreeDoc(m_doc);
}

int TDODaXmlDocument::ValorOpcoesGravacao() const
{
    int valor = 0;
    for (int membro = 1; membro <= 128; membro <<= 1)
        if (OpcoesGravacao.testFlag(static_cast<xmlSaveOption>(membro))) valor += membro;
    return valor;
}

TDODaXmlNode* TDODaXmlDocument::SetRaiz(std::unique_ptr<TDODaXmlNode> node)
{
    m_raiz.reset();
    m_raiz = std::move(node);
    if (!m_raiz) return nullptr;
    m_raiz->m_documento = this;
    xmlDocSetRootElement(m_doc, m_raiz->Handle());
    return m_raiz.get();
}

void TDODaXmlDocument::Limpar() { m_raiz.reset(); }

std::unique_ptr<TDODaXmlNode> TDODaXmlDocument::CriarElemento(const QString& nome, const QString& namespaceUri,
                                                              const QString& prefixo)
{
    auto node = std::make_unique<TDODaXmlNode>(this, xmlNewDocNode(m_doc, nullptr, Xc(nome.toUtf8()), nullptr));
    if (!namespaceUri.isEmpty()) node->AdicionarNamespace(namespaceUri, prefixo);
    return node;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlDocument::CriarCDATA(const QString& texto)
{
    const QByteArray utf8 = texto.toUtf8();
    return std::make_unique<TDODaXmlNode>(this, xmlNewCDataBlock(m_doc, Xc(utf8), static_cast<int>(utf8.size())));
}

QString TDODaXmlDocument::GetTextoXml() const
{
    Buffer buf;
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buf.get(), "UTF-8", ValorOpcoesGravacao());
    if (!ctxt) throw EDODaXmlException(UltimoErro(QStringLiteral("Erro ao gravar o XML")));
    const long ok = xmlSaveDoc(ctxt, m_doc);
    xmlSaveClose(ctxt);
    if (ok == -1) throw EDODaXmlException(UltimoErro(QStringLiteral("Erro ao gravar o XML")));
    return buf.texto();
}

void TDODaXmlDocument::SalvarArquivo(const QString& arquivo) const
{
    xmlSaveCtxtPtr ctxt = xmlSaveToFilename(QFile::encodeName(arquivo).constData(), "UTF-8", ValorOpcoesGravacao());
    if (!ctxt) throw EDODaXmlException(UltimoErro(QStringLiteral("Erro ao gravar o XML")));
    const long ok = xmlSaveDoc(ctxt, m_doc);
    const int fechado = xmlSaveClose(ctxt);
    if (ok == -1 || fechado < 0) throw EDODaXmlException(UltimoErro(QStringLiteral("Erro ao gravar o XML")));
}

// Replaces the current document by the parsed one.
void TDODaXmlDocument::Adotar(xmlDocPtr novo)
{
    m_raiz.reset();
    xmlFreeDoc(m_doc);
    m_doc = novo;
    xmlNodePtr raiz = xmlDocGetRootElement(m_doc);
    if (!raiz) throw EDODaXmlException(UltimoErro(QStringLiteral("Document is empty")));
    m_raiz = std::make_unique<TDODaXmlNode>(this, raiz);
}

namespace {

// Parsing keeps the library defaults (blanks between elements stay as text nodes) under the rules
// of the platform's reader for outside XML: no DTD, hence no entities, and nothing from the network.
xmlDocPtr LerMemoria(const QByteArray& bytes, const char* codificacao)
{
    InicializarLibXml();
    QString erro;
    xmlDocPtr novo = platform::LerXmlMemoria(bytes, codificacao, erro);
    if (!novo) throw EDODaXmlException(erro);
    return novo;
}

} // namespace

// The text is already decoded: its UTF-8 bytes are read as UTF-8 whatever its declaration says.
void TDODaXmlDocument::CarregarTexto(const QString& xml) { Adotar(LerMemoria(xml.toUtf8(), "UTF-8")); }

// Bytes as received: the parser takes the encoding from the declaration (UTF-8 without one).
void TDODaXmlDocument::CarregarTexto(const QByteArray& xmlUtf8) { Adotar(LerMemoria(xmlUtf8, nullptr)); }

void TDODaXmlDocument::CarregarArquivo(const QString& arquivo)
{
    InicializarLibXml();
    QString erro;
    xmlDocPtr novo = platform::LerXmlArquivo(arquivo, erro);
    if (!novo) throw EDODaXmlException(erro.isEmpty() ? QStringLiteral("Erro ao ler o arquivo XML") : erro);
    Adotar(novo);
}

} // namespace doda
