#include "case/libCaseDashboard.h"

#include "case/libCaseManager.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libInterface.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace ordavo {

namespace {

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

QString NodeName(const xmlNode* node)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name)).toUpper();
}

// The text of the element's first child, with the three markers that spare the SQL its XML
// escapes replaced.
QString NodeValue(const xmlNode* node)
{
    QString text;
    if (node->children) {
        if (xmlChar* content = xmlNodeGetContent(node->children)) {
            text = QString::fromUtf8(reinterpret_cast<const char*>(content));
            xmlFree(content);
        }
    }
    text.replace(QStringLiteral("[#LB#]"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("[#MAIOR#]"), QStringLiteral(">"));
    text.replace(QStringLiteral("[#MENOR#]"), QStringLiteral("<"));
    return text;
}

template <class E>
E EnumValue(const QString& text)
{
    return TOvEnumHelper<E>::StringToEnum(text.trimmed());
}

void ReadItem(const xmlNode* node, TDashBoardItem& item)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        const QString name = NodeName(child);
        const QString value = NodeValue(child);
        if (name == QLatin1String("ID")) item.ID = value;
        else if (name == QLatin1String("NOME")) item.Nome = value;
        else if (name == QLatin1String("PERIODO")) item.Periodo = value;
        else if (name == QLatin1String("TIPO")) item.Tipo = EnumValue<TDashTipo>(value);
        else if (name == QLatin1String("FORMATO")) item.Formato = EnumValue<TDashFormato>(value);
        else if (name == QLatin1String("COLOR")) item.Color = EnumValue<TDashColor>(value);
        else if (name == QLatin1String("CALCULOCRESCIMENTO"))
            item.CalculoCrescimento = EnumValue<TDashCalculoCrescimento>(value);
        else if (name == QLatin1String("SQLCONSULTA")) item.SqlConsulta = value;
        else if (name == QLatin1String("SQLTOTAL")) item.SqlTotal = value;
        else if (name == QLatin1String("GRAFFIELDVALUE")) item.GrafFieldValue = value;
        else if (name == QLatin1String("GRAFFIELDLABEL")) item.GrafFieldLabel = value;
        else if (name == QLatin1String("FORMATOLEGENDAGRAFICO")) item.FormatoLegendaGrafico = value;
    }
}

QColor Rgb(unsigned rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QColor WithLightness(const QColor& colour, int percent)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), percent * 255 / 100);
}

TDashBoardFactory& Factory()
{
    static TDashBoardFactory factory;
    return factory;
}

} // namespace

unsigned DashColorRgb(TDashColor colour)
{
    switch (colour) {
    case TDashColor::dcBlue: return 0x0062C4;
    case TDashColor::dcGreen: return 0x4B9700;
    case TDashColor::dcYellow: return 0xC6C600;
    case TDashColor::dcOrange: return 0xD26900;
    case TDashColor::dcRed: return 0xB70000;
    case TDashColor::dcPink: return 0xC10061;
    case TDashColor::dcPurple: return 0x5800B0;
    }
    return 0x0062C4;
}

void TDashBoardCards::LoadFromXML(const QString& fileName)
{
    platform::traced([&] {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo ") + fileName + u'!');
        if (file.size() > DashBoardMaxFileSize)
            throw platform::Exception(QStringLiteral("O arquivo ") + fileName + QStringLiteral(" é grande demais!"));
        const QByteArray bytes = file.readAll();
        xmlResetLastError();
        // No network, no entities substituted, no DTD loaded.
        XmlDocPtr doc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        if (!doc) {
            const xmlError* error = xmlGetLastError();
            throw platform::Exception(QStringLiteral("Erro lendo o arquivo XML ") + fileName + QStringLiteral(": ") +
                                      (error && error->message ? QString::fromUtf8(error->message).trimmed()
                                                               : QString()));
        }
        if (doc->intSubset || doc->extSubset)
            throw platform::Exception(QStringLiteral("O arquivo ") + fileName +
                                      QStringLiteral(" contém uma declaração de tipo de documento (DTD)!"));
        const xmlNode* root = xmlDocGetRootElement(doc.get());
        if (!root || NodeName(root) != QLatin1String("DASHBOARD")) return;
        Items.clear();
        for (const xmlNode* list = root->children; list; list = list->next) {
            if (list->type != XML_ELEMENT_NODE || NodeName(list) != QLatin1String("ITEMS")) continue;
            for (const xmlNode* node = list->children; node; node = node->next) {
                // Anything but an ITEM (a comment too) ends this list.
                if (node->type != XML_ELEMENT_NODE || NodeName(node) != QLatin1String("ITEM")) break;
                auto item = std::make_unique<TDashBoardItem>();
                ReadItem(node, *item);
                Items.push_back(std::move(item));
            }
        }
    });
}

int TDashBoardCards::ActiveCount() const
{
    int n = 0;
    for (const auto& item : Items)
        if (item->Visible) ++n;
    return n;
}

void TDashBoardCards::CreateControls(QWidget* panel)
{
    platform::traced([&] {
        if (!panel) return;
        auto* row = qobject_cast<QHBoxLayout*>(panel->layout());
        if (!row) {
            delete panel->layout();
            row = new QHBoxLayout(panel);
        }
        row->setContentsMargins(5, 5, 5, 5);
        row->setSpacing(5);
        for (const auto& item : Items) {
            if (!item->Visible) continue;
            const QString& id = item->ID;
            const QColor colour = Rgb(DashColorRgb(item->Color));
            auto* card = new QFrame(panel);
            card->setObjectName(QStringLiteral("pnDash_") + id);
            SetControlTag(card, tagNoTheme);
            card->setAutoFillBackground(true);
            QPalette p = card->palette();
            p.setColor(QPalette::Window, WithLightness(colour, 80));
            card->setPalette(p);
            auto* lay = new QVBoxLayout(card);
            lay->setContentsMargins(1, 1, 1, 1);
            lay->setSpacing(1);
            row->addWidget(card, 1);

            auto* dados = new QFrame(card);
            dados->setObjectName(QStringLiteral("pnDados_") + id);
            SetControlTag(dados, tagNoTheme);
            dados->setAutoFillBackground(true);
            QPalette white = dados->palette();
            white.setColor(QPalette::Window, Qt::white);
            dados->setPalette(white);
            auto* dadosLay = new QVBoxLayout(dados);
            dadosLay->setContentsMargins(10, 10, 10, 10);
            auto* titulo = new QLabel(item->Nome, dados);
            titulo->setObjectName(QStringLiteral("lbTitulo_") + id);
            titulo->setStyleSheet(QStringLiteral("color: rgb(128,128,128); font-weight: bold; font-size: 10pt;"));
            dadosLay->addWidget(titulo);
            auto* valor = new QLabel(dados);
            valor->setObjectName(QStringLiteral("lbValor_") + id);
            valor->setAlignment(Qt::AlignCenter);
            valor->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 14pt;").arg(colour.name()));
            dadosLay->addWidget(valor, 1);
            lay->addWidget(dados, 1);

            auto* sumario = new QFrame(card);
            sumario->setObjectName(QStringLiteral("pnSumario_") + id);
            sumario->setFixedHeight(32);
            auto* sumLay = new QHBoxLayout(sumario);
            sumLay->setContentsMargins(10, 0, 10, 0);
            sumLay->addStretch(1);
            auto* periodo = new QLabel(item->Periodo, sumario);
            periodo->setObjectName(QStringLiteral("lbPeriodo_") + id);
            periodo->setStyleSheet(QStringLiteral("color: rgb(128,128,128); font-size: 9pt;"));
            sumLay->addWidget(periodo);
            lay->addWidget(sumario);

            // The value last: a failing query leaves the card without it.
            platform::traced([&] {
                if (!Manager || item->SqlConsulta.trimmed().isEmpty()) return;
                const double value = Manager->GetValueNumber(item->SqlConsulta);
                const bool money = item->Formato == TDashFormato::dfMoeda ||
                                   item->Formato == TDashFormato::dfMoedaLineBreak;
                valor->setText(platform::FormatFloat(money ? QStringLiteral("R$ ,0.00") : QStringLiteral(",0.##"),
                                                     value));
            });
        }
    });
}

void TDashBoardCards::DestroyControls(QWidget* panel)
{
    platform::traced([&] {
        if (panel) DestroyChildControls(panel);
    });
}

void SetDashBoardFactory(TDashBoardFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<TDashBoard> CreateDashBoard()
{
    if (Factory())
        if (auto board = Factory()()) return board;
    return std::make_unique<TDashBoardCards>();
}

} // namespace ordavo
