#pragma once
// A small object tree over a libxml2 document. Every library node, attribute and namespace
// declaration reached from the tree has exactly one wrapper, owned by the list of its parent (the
// root by the document); destroying a wrapper removes and frees the library nodes it stands for.
// Names and values cross the library boundary as UTF-8 text.
//
// Nodes made by CriarElemento / CriarCDATA belong to the caller until attached (AnexarFilho,
// SetRaiz); they must not outlive their document, nor a load that replaces it.
#include "doda/common/DODaException.h"

#include <QFlags>
#include <QString>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <memory>
#include <vector>

namespace doda {

class EDODaXmlException : public EDODaException {
public:
    using EDODaException::EDODaException;
};

class TDODaXmlDocument;
class TDODaXmlNode;
class TDODaXmlAttribute;
class TDODaXmlNamespace;

// A cursor over a list: the position starts before the first item (-1).
template <class TLista, class TItem>
class TDODaXmlListEnumerator {
public:
    explicit TDODaXmlListEnumerator(const TLista& lista) : m_lista(lista) {}
    // Moves to the next item; at the end returns false and goes back before the first.
    bool MoverProximo()
    {
        if (m_posicao + 1 < m_lista.GetQuantidade()) {
            ++m_posicao;
            return true;
        }
        m_posicao = -1;
        return false;
    }
    TItem* GetAtual() const { return m_posicao < 0 ? nullptr : m_lista.GetItem(m_posicao); }

private:
    const TLista& m_lista;
    int m_posicao = -1;
};

// A growable array of wrappers owned by the list, plus the owning node.
template <class TItem>
class TDODaXmlList {
public:
    explicit TDODaXmlList(TDODaXmlNode* dono) : m_dono(dono) {}
    TDODaXmlList(const TDODaXmlList&) = delete;
    TDODaXmlList& operator=(const TDODaXmlList&) = delete;

    int GetQuantidade() const { return static_cast<int>(m_itens.size()); }
    TItem* GetItem(int indice) const { return m_itens.at(static_cast<size_t>(indice)).get(); }
    TItem* Adicionar(std::unique_ptr<TItem> item)
    {
        m_itens.push_back(std::move(item));
        return m_itens.back().get();
    }
    TDODaXmlNode* Dono() const { return m_dono; }

    class const_iterator {
    public:
        using Base = typename std::vector<std::unique_ptr<TItem>>::const_iterator;
        explicit const_iterator(Base it) : m_it(it) {}
        TItem* operator*() const { return m_it->get(); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }

    private:
        Base m_it;
    };
    const_iterator begin() const { return const_iterator(m_itens.begin()); }
    const_iterator end() const { return const_iterator(m_itens.end()); }

protected:
    TDODaXmlNode* m_dono;
    std::vector<std::unique_ptr<TItem>> m_itens;
    friend class TDODaXmlNode;
};

class TDODaXMLNodeList : public TDODaXmlList<TDODaXmlNode> {
public:
    using TDODaXmlList::TDODaXmlList;
    // Frees the node (and its library subtree) and removes it; the items behind move up.
    // Raises "Item não se encontra na lista." when the node is not in the list.
    void Remover(TDODaXmlNode* node);
    // First node whose name equals the name exactly (case matters), or nullptr.
    TDODaXmlNode* Buscar(const QString& nome) const;
    std::vector<TDODaXmlNode*> BuscarTodos(const QString& nome) const;
    // The same by local name (prefixes do not matter): the lookup of the readers.
    TDODaXmlNode* BuscarNomeLocal(const QString& nome) const;
    std::vector<TDODaXmlNode*> BuscarTodosNomeLocal(const QString& nome) const;
};

class TDODaXMLAttributeList : public TDODaXmlList<TDODaXmlAttribute> {
public:
    using TDODaXmlList::TDODaXmlList;
    TDODaXmlAttribute* Buscar(const QString& nome) const;
};

class TDODaXMLNamespaceList : public TDODaXmlList<TDODaXmlNamespace> {
public:
    using TDODaXmlList::TDODaXmlList;
};

using TDODaXMLNodeListEnumerator = TDODaXmlListEnumerator<TDODaXMLNodeList, TDODaXmlNode>;
using TDODaXMLAttributeListEnumerator = TDODaXmlListEnumerator<TDODaXMLAttributeList, TDODaXmlAttribute>;
using TDODaXMLNamespaceListEnumerator = TDODaXmlListEnumerator<TDODaXMLNamespaceList, TDODaXmlNamespace>;

class TDODaXmlAttribute {
public:
    TDODaXmlAttribute(TDODaXmlNode* dono, xmlAttrPtr atributo) : m_dono(dono), m_atributo(atributo) {}
    QString GetNome() const;
    QString GetConteudo() const;
    TDODaXmlNode* Dono() const { return m_dono; }
    xmlAttrPtr Handle() const { return m_atributo; }

private:
    TDODaXmlNode* m_dono;
    xmlAttrPtr m_atributo;
};

class TDODaXmlNamespace {
public:
    TDODaXmlNamespace(TDODaXmlNode* dono, xmlNsPtr ns) : m_dono(dono), m_ns(ns) {}
    TDODaXmlNode* Dono() const { return m_dono; }
    xmlNsPtr Handle() const { return m_ns; }

private:
    TDODaXmlNode* m_dono;
    xmlNsPtr m_ns;
};

class TDODaXmlNode {
public:
    // Wraps the library node and, eagerly, its namespace declarations, children and attributes.
    TDODaXmlNode(TDODaXmlDocument* documento, xmlNodePtr node);
    ~TDODaXmlNode();
    TDODaXmlNode(const TDODaXmlNode&) = delete;
    TDODaXmlNode& operator=(const TDODaXmlNode&) = delete;

    TDODaXmlDocument* Documento() const { return m_documento; }
    xmlNodePtr Handle() const { return m_node; }
    TDODaXMLNamespaceList& Namespaces() { return m_namespaces; }
    TDODaXMLNodeList& Filhos() { return m_filhos; }
    TDODaXMLAttributeList& Atributos() { return m_atributos; }
    const TDODaXMLNamespaceList& Namespaces() const { return m_namespaces; }
    const TDODaXMLNodeList& Filhos() const { return m_filhos; }
    const TDODaXMLAttributeList& Atributos() const { return m_atributos; }

    QString GetNome() const;      // local name of parsed elements, the whole name as created
    QString GetNomeLocal() const; // the name after its first ":"
    QString GetConteudo() const;  // the text of the node and all its descendants
    QString GetConteudoTexto() const { return GetConteudo(); }
    QString GetXmlExterno() const;
    QString GetXmlInterno() const;
    xmlElementType GetTipo() const;

    // Appends text; a text holding "<![CDATA[" ... "]]>" becomes one CDATA child with what lies
    // between the markers (anything outside them is dropped).
    void SetConteudo(const QString& texto);
    // Replaces the first text child by a new one holding the text.
    void DefinirTexto(const QString& texto);
    TDODaXmlNode* AdicionarFilho(const QString& nome, const QString& namespaceUri = QString(),
                                 const QString& prefixo = QString());
    // Appends the node as the last child; returns the wrapper that stands for it in the tree
    // (when libxml2 merges a text into the text before it, the wrapper of that text).
    TDODaXmlNode* AnexarFilho(std::unique_ptr<TDODaXmlNode> node);
    TDODaXmlAttribute* DefinirAtributo(const QString& nome, const QString& valor);
    TDODaXmlNamespace* AdicionarNamespace(const QString& namespaceUri, const QString& prefixo);

    bool ProximoFilho(TDODaXmlNode*& node);
    bool ProximoAtributo(TDODaXmlAttribute*& atributo);

private:
    friend class TDODaXmlDocument;
    void AdotarUltimoFilho();
    void Esquecer();

    xmlNodePtr m_node;
    TDODaXmlDocument* m_documento;
    TDODaXMLNamespaceList m_namespaces;
    TDODaXMLNodeList m_filhos;
    TDODaXMLAttributeList m_atributos;
    TDODaXMLNamespaceListEnumerator m_cursorNamespaces;
    TDODaXMLNodeListEnumerator m_cursorFilhos;
    TDODaXMLAttributeListEnumerator m_cursorAtributos;
};

using TDODaXmlSaveOptions = QFlags<xmlSaveOption>;

class TDODaXmlDocument {
public:
    // A new "1.0" document; with a root name, its root element (declaring the namespace when the
    // URI is not empty), otherwise no root.
    explicit TDODaXmlDocument(const QString& nomeRaiz = QString(), const QString& namespaceUri = QString(),
                              const QString& prefixo = QString());
    ~TDODaXmlDocument();
    TDODaXmlDocument(const TDODaXmlDocument&) = delete;
    TDODaXmlDocument& operator=(const TDODaXmlDocument&) = delete;

    // Starts as {XML_SAVE_FORMAT, XML_SAVE_AS_XML}: declaration and indentation.
    TDODaXmlSaveOptions OpcoesGravacao{XML_SAVE_FORMAT, XML_SAVE_AS_XML};
    int ValorOpcoesGravacao() const;

    TDODaXmlNode* Raiz() const { return m_raiz.get(); }
    TDODaXmlNode* SetRaiz(std::unique_ptr<TDODaXmlNode> node);
    void Limpar();
    std::unique_ptr<TDODaXmlNode> CriarElemento(const QString& nome, const QString& namespaceUri = QString(),
                                                const QString& prefixo = QString());
    std::unique_ptr<TDODaXmlNode> CriarCDATA(const QString& texto);

    QString GetTextoXml() const;
    void SalvarArquivo(const QString& arquivo) const;
    // Parse and replace the whole tree; on a parse error raises the parser's message and leaves the
    // current tree as it was. Wrappers of the old tree must not be used afterwards.
    void CarregarTexto(const QString& xml); // read as UTF-8 whatever the declaration says
    void CarregarTexto(const QByteArray& bytes); // the encoding of the declaration (UTF-8 by default)
    void CarregarArquivo(const QString& arquivo);

    xmlDocPtr Handle() const { return m_doc; }

private:
    void Adotar(xmlDocPtr novo);

    xmlDocPtr m_doc = nullptr;
    std::unique_ptr<TDODaXmlNode> m_raiz;
};

} // namespace doda
