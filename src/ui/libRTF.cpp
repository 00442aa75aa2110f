#include "ui/libRTF.h"

#include "platform/base/traced.h"
#include "platform/os/Printers.h"
#include "platform/report/RtfDocument.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ordavo {

namespace {

const QString RtfFilter = QStringLiteral("Arquivo RTF|*.rtf");
const QString RtfExt = QStringLiteral("*.rtf");
const QString PdfPrinter = QStringLiteral("Arquivo PDF");
// Pictures larger than this are refused (the RTF reader's own bound).
constexpr qint64 MaxPictureBytes = platform::report::RtfMaxPictureBytes;

struct TButtonDef {
    const char* Name;
    const char16_t* Hint;
    int Icon;
};

// The formatting bar, then the insert bar, left to right.
constexpr TButtonDef FormatButtons[] = {
    {"btSelect", u"SELECIONAR TUDO", 76},     {"btCopy", u"COPIAR", 73},
    {"btCut", u"RECORTAR", 74},               {"btPaste", u"COLAR", 75},
    {"btParagraph", u"PARÁGRAFO", 78},        {"btBullet", u"NUMERAÇÃO", 77},
    {"btFont", u"FORMATAR FONTE", 79},        {"btBold", u"NEGRITO", 68},
    {"btItalic", u"ITÁLICO", 69},             {"btUnderline", u"SUBLINHADO", 80},
    {"btLeft", u"ALINHAR À ESQUERDA", 64},    {"btCenter", u"ALINHAR NO CENTO", 65},
    {"btRight", u"ALINHAR À DIREITA", 66},    {"btJustify", u"ALINHAMENTO JUSTIFICADO", 67},
};
constexpr TButtonDef InsertButtons[] = {
    {"btNew", u"NOVO/LIMPAR", 70},
    {"btOpen", u"ABRIR", 71},
    {"btSave", u"SALVAR", 30},
    {"btSaveFile", u"SALVAR EM ARQUIVO", 72},
    {"btPrint", u"IMPRIMIR", 22},
    {"btAddTable", u"CRIAR TABELA", 56},
    {"btAddRow", u"ADICIONAR LINHA", 59},
    {"btDelRow", u"REMOVER LINHA", 60},
    {"btAddCol", u"ADICIONAR COLUNA", 57},
    {"btDelCol", u"REMOVER COLUNA", 58},
    {"btColapseCel", u"REDUZIR ESPAÇAMENTO DA CÉLULA", 83},
    {"btExpandCel", u"AUMENTAR ESPAÇAMENTO DA CÉLULA", 82},
    {"btAddLink", u"ADICIONAR HYPERLINK", 61},
    {"btAddImage", u"ADICIONAR/EDITAR IMAGEM", 62},
    {"btAddText", u"ADICIONAR/EDITAR CAIXA DE TEXTO", 63},
};
const char* const TableButtons[] = {"btAddRow", "btAddCol", "btDelRow", "btDelCol", "btExpandCel", "btColapseCel"};

QString CellText(int row, int column)
{
    return QStringLiteral("linha %1, coluna %2").arg(row).arg(column);
}

// ---------------------------------------------------------------------------------------------
// The dialogs, built in code on the program's dialog base

// A task dialog whose rows are added by small helpers.
class TRtfDialog : public TFormPadrao {
protected:
    QWidget* Add(const QString& name, const QString& caption, const QString& cls, int position = 0)
    {
        return FormAddControl(name, caption, cls, QString(), position);
    }
    void Group(const QString& name, const QString& caption) { Add(name, caption, QStringLiteral("TLabel")); }
    QComboBox* Combo(const QString& name, const QString& caption, const QStringList& items, int current, int position)
    {
        auto* c = qobject_cast<QComboBox*>(Add(name, caption, QStringLiteral("TComboBox"), position));
        if (c) {
            c->addItems(items);
            c->setCurrentIndex(current);
        }
        return c;
    }
    void Spin(const QString& name, const QString& caption, double value, int position, double max = 9999)
    {
        if (auto* s = qobject_cast<QDoubleSpinBox*>(Add(name, caption, QStringLiteral("TFloatSpinEdit"), position))) {
            s->setRange(-max, max);
            s->setValue(value);
        }
    }
    void Check(const QString& name, const QString& caption, bool value, int position)
    {
        if (auto* c = qobject_cast<QCheckBox*>(Add(name, caption, QStringLiteral("TCheckBox"), position)))
            c->setChecked(value);
    }
    void Text(const QString& name, const QString& caption, const QString& value, int position = 0)
    {
        if (auto* e = qobject_cast<QLineEdit*>(Add(name, caption, QStringLiteral("TEdit"), position))) e->setText(value);
    }
    int ComboIndex(const QString& name) const
    {
        auto* c = qobject_cast<QComboBox*>(GetControl(name));
        return c ? c->currentIndex() : -1;
    }
};

// "Inserir Hyperlink": the text and the address of a link.
class TFormHyperlink : public TRtfDialog {
public:
    QString LinkText, LinkUrl;
    void CreateControls() override
    {
        Text(QStringLiteral("edTexto"), QStringLiteral("Texto:"), LinkText);
        Text(QStringLiteral("edLink"), QStringLiteral("Link:"), LinkUrl);
    }
    void Confirmed() override
    {
        LinkText = GetValueStr(QStringLiteral("edTexto"));
        LinkUrl = GetValueStr(QStringLiteral("edLink"));
    }
};

// "Estilo de texto": font, colours and styles of the selection or of what is typed next.
class TFormFontStyle : public TRtfDialog {
public:
    QTextCharFormat Format;
    void CreateControls() override
    {
        const QFont font = Format.font();
        Group(QStringLiteral("lbFonte"), QStringLiteral("Fonte"));
        Text(QStringLiteral("edNome"), QStringLiteral("Nome da fonte"), font.family(), 3);
        Spin(QStringLiteral("edTamanho"), QStringLiteral("Tamanho"), font.pointSizeF() > 0 ? font.pointSizeF() : 10, 4,
             400);
        Group(QStringLiteral("lbCores"), QStringLiteral("Cores"));
        Text(QStringLiteral("edCor"), QStringLiteral("Cores"), Format.foreground().color().name(), 1);
        Text(QStringLiteral("edFundo"), QStringLiteral("Cor de fundo"),
             Format.background().style() == Qt::NoBrush ? QString() : Format.background().color().name(), 2);
        Group(QStringLiteral("lbEstilo"), QStringLiteral("Estilo"));
        Check(QStringLiteral("ckNegrito"), QStringLiteral("Negrito"), Format.fontWeight() > QFont::Normal, 3);
        Check(QStringLiteral("ckItalico"), QStringLiteral("Itálico"), Format.fontItalic(), 4);
        Check(QStringLiteral("ckSublinhado"), QStringLiteral("Sublinhado"), Format.fontUnderline(), 5);
        Check(QStringLiteral("ckTaxado"), QStringLiteral("Taxado"), Format.fontStrikeOut(), 3);
        Check(QStringLiteral("ckMaiusculas"), QStringLiteral("Maiúsculas"),
              Format.fontCapitalization() == QFont::AllUppercase, 4);
        Check(QStringLiteral("ckMinusculas"), QStringLiteral("Minúsculas"),
              Format.fontCapitalization() == QFont::AllLowercase, 5);
        Check(QStringLiteral("ckSobrescrito"), QStringLiteral("Sobrescrito"),
              Format.verticalAlignment() == QTextCharFormat::AlignSuperScript, 1);
        Check(QStringLiteral("ckSubscrito"), QStringLiteral("Subscrito"),
              Format.verticalAlignment() == QTextCharFormat::AlignSubScript, 2);
    }
    void Confirmed() override
    {
        QTextCharFormat f;
        const QString family = GetValueStr(QStringLiteral("edNome")).trimmed();
        if (!family.isEmpty()) f.setFontFamilies({family});
        const double size = GetValueFloat(QStringLiteral("edTamanho"));
        if (size > 0) f.setFontPointSize(size);
        const QColor fore(GetValueStr(QStringLiteral("edCor")).trimmed());
        if (fore.isValid()) f.setForeground(fore);
        const QColor back(GetValueStr(QStringLiteral("edFundo")).trimmed());
        if (back.isValid()) f.setBackground(back);
        else f.clearBackground();
        f.setFontWeight(GetValueBool(QStringLiteral("ckNegrito")) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(GetValueBool(QStringLiteral("ckItalico")));
        f.setFontUnderline(GetValueBool(QStringLiteral("ckSublinhado")));
        f.setFontStrikeOut(GetValueBool(QStringLiteral("ckTaxado")));
        f.setFontCapitalization(GetValueBool(QStringLiteral("ckMaiusculas"))   ? QFont::AllUppercase
                                : GetValueBool(QStringLiteral("ckMinusculas")) ? QFont::AllLowercase
                                                                               : QFont::MixedCase);
        f.setVerticalAlignment(GetValueBool(QStringLiteral("ckSobrescrito"))  ? QTextCharFormat::AlignSuperScript
                               : GetValueBool(QStringLiteral("ckSubscrito")) ? QTextCharFormat::AlignSubScript
                                                                             : QTextCharFormat::AlignNormal);
        Format = f;
    }
};

// "Parágrafo": alignment, indents, spacing and fill of the paragraph.
class TFormParagraph : public TRtfDialog {
public:
    QTextBlockFormat Format;
    void CreateControls() override
    {
        Group(QStringLiteral("lbComum"), QStringLiteral("Comum"));
        const Qt::Alignment a = Format.alignment() & Qt::AlignHorizontal_Mask;
        const int align = a & Qt::AlignHCenter ? 1 : a & Qt::AlignRight ? 2 : a & Qt::AlignJustify ? 3 : 0;
        Combo(QStringLiteral("cbAlinhar"), QStringLiteral("Alinhar:"),
              {QStringLiteral("Esquerda"), QStringLiteral("Centralizado"), QStringLiteral("Direita"),
               QStringLiteral("Justificado")},
              align, 1);
        Check(QStringLiteral("ckQuebra"), QStringLiteral("Quebra de linha"), !Format.nonBreakableLines(), 2);
        Group(QStringLiteral("lbIdentacao"), QStringLiteral("Identação"));
        Spin(QStringLiteral("edEsquerda"), QStringLiteral("Esquerda:"), Format.leftMargin(), 3);
        Spin(QStringLiteral("edDireita"), QStringLiteral("Direita:"), Format.rightMargin(), 4);
        const double indent = Format.textIndent();
        Combo(QStringLiteral("cbEspecial"), QStringLiteral("Especial:"),
              {QStringLiteral("Nenhum"), QStringLiteral("1ª linha"), QStringLiteral("Suspenso")},
              indent > 0 ? 1 : indent < 0 ? 2 : 0, 5);
        Spin(QStringLiteral("edEspecial"), QStringLiteral("Fator/Valor:"), std::abs(indent), 3);
        Group(QStringLiteral("lbEspacamento"), QStringLiteral("Espaçamento"));
        Spin(QStringLiteral("edAcima"), QStringLiteral("Acima:"), Format.topMargin(), 3);
        Spin(QStringLiteral("edAbaixo"), QStringLiteral("Abaixo:"), Format.bottomMargin(), 4);
        int line = 0;
        double lineValue = 1;
        switch (QTextBlockFormat::LineHeightTypes(Format.lineHeightType())) {
        case QTextBlockFormat::ProportionalHeight:
            lineValue = Format.lineHeight() / 100.0;
            line = Format.lineHeight() == 150 ? 1 : Format.lineHeight() == 200 ? 2 : Format.lineHeight() == 100 ? 0 : 5;
            break;
        case QTextBlockFormat::FixedHeight: line = 4; lineValue = Format.lineHeight(); break;
        case QTextBlockFormat::MinimumHeight: line = 3; lineValue = Format.lineHeight(); break;
        default: break;
        }
        Combo(QStringLiteral("cbLinha"), QStringLiteral("Linha:"),
              {QStringLiteral("Simples"), QStringLiteral("Linha 1,5"), QStringLiteral("Dupla"), QStringLiteral("Auto"),
               QStringLiteral("Exata"), QStringLiteral("Fator")},
              line, 5);
        Spin(QStringLiteral("edLinha"), QStringLiteral("Fator/Valor:"), lineValue, 3);
        Group(QStringLiteral("lbBordas"), QStringLiteral("Bordas e preenchimento"));
        Spin(QStringLiteral("edSuperior"), QStringLiteral("Superior:"), 0, 3);
        Spin(QStringLiteral("edInferior"), QStringLiteral("Inferior:"), 0, 4);
        Text(QStringLiteral("edCor"), QStringLiteral("Cor:"), QString(), 5);
        Spin(QStringLiteral("edRaio"), QStringLiteral("Raio:"), 0, 3);
        Text(QStringLiteral("edPreencher"), QStringLiteral("Preencher:"),
             Format.background().style() == Qt::NoBrush ? QString() : Format.background().color().name(), 4);
    }
    void Confirmed() override
    {
        QTextBlockFormat f = Format;
        static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        f.setAlignment(aligns[std::clamp(ComboIndex(QStringLiteral("cbAlinhar")), 0, 3)]);
        f.setNonBreakableLines(!GetValueBool(QStringLiteral("ckQuebra")));
        f.setLeftMargin(std::max(0.0, GetValueFloat(QStringLiteral("edEsquerda"))));
        f.setRightMargin(std::max(0.0, GetValueFloat(QStringLiteral("edDireita"))));
        const double special = std::abs(GetValueFloat(QStringLiteral("edEspecial")));
        const int kind = ComboIndex(QStringLiteral("cbEspecial"));
        f.setTextIndent(kind == 1 ? special : kind == 2 ? -special : 0);
        f.setTopMargin(std::max(0.0, GetValueFloat(QStringLiteral("edAcima"))));
        f.setBottomMargin(std::max(0.0, GetValueFloat(QStringLiteral("edAbaixo"))));
        const double value = GetValueFloat(QStringLiteral("edLinha"));
        switch (ComboIndex(QStringLiteral("cbLinha"))) {
        case 1: f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); break;
        case 2: f.setLineHeight(200, QTextBlockFormat::ProportionalHeight); break;
        case 3: f.setLineHeight(std::max(0.0, value), QTextBlockFormat::MinimumHeight); break;
        case 4: f.setLineHeight(std::max(1.0, value), QTextBlockFormat::FixedHeight); break;
        case 5: f.setLineHeight(std::clamp(value, 0.1, 10.0) * 100, QTextBlockFormat::ProportionalHeight); break;
        default: f.setLineHeight(100, QTextBlockFormat::ProportionalHeight); break;
        }
        const QColor fill(GetValueStr(QStringLiteral("edPreencher")).trimmed());
        if (fill.isValid()) f.setBackground(fill);
        else f.clearBackground();
        Format = f;
    }
};

// "Marcadores e numeração": the list style and level of the caret's paragraph.
class TFormNumbering : public TRtfDialog {
public:
    QTextListFormat::Style Style = QTextListFormat::ListStyleUndefined; // undefined: no list
    int Level = 0;                                                      // 0 = "Primeiro"
    double Left = 0;
    void CreateControls() override
    {
        const QList<QTextListFormat::Style> styles = Styles();
        Combo(QStringLiteral("cbEstilo"), QStringLiteral("Estilo de numeração"),
              {QStringLiteral("Nenhum"), QStringLiteral("Marcadores"), QStringLiteral("Arábico (1,2,3)"),
               QStringLiteral("Letras minúsculas (a,b,c)"), QStringLiteral("Letras maiúsculas (A,B,C)"),
               QStringLiteral("Romano minúsculo (i,ii,iii)"), QStringLiteral("Romano maiúsculo (I,II,III)")},
              std::max(0, int(styles.indexOf(Style))), 0);
        Group(QStringLiteral("lbOpcoes"), QStringLiteral("Opções"));
        Group(QStringLiteral("lbParagrafo"), QStringLiteral("Parágrafo:"));
        Spin(QStringLiteral("edEsquerda"), QStringLiteral("Esquerda:"), Left, 1);
        Combo(QStringLiteral("cbNivel"), QStringLiteral("Nível:"),
              {QStringLiteral("Primeiro"), QStringLiteral("Segundo"), QStringLiteral("Terceiro"), QStringLiteral("Quarto"),
               QStringLiteral("Quinto"), QStringLiteral("Sexto"), QStringLiteral("Sétimo"), QStringLiteral("Oitavo"),
               QStringLiteral("Nono")},
              std::clamp(Level, 0, 8), 2);
        Group(QStringLiteral("lbInicio"), QStringLiteral("Início"));
        Combo(QStringLiteral("cbInicio"), QStringLiteral("Início"),
              {QStringLiteral("Contínuo"), QStringLiteral("Iniciar do 1"), QStringLiteral("Personalizado:")}, 0, 1);
        Spin(QStringLiteral("edInicio"), QStringLiteral("Personalizado:"), 1, 2);
    }
    void Confirmed() override
    {
        Style = Styles().value(ComboIndex(QStringLiteral("cbEstilo")), QTextListFormat::ListStyleUndefined);
        Level = std::clamp(ComboIndex(QStringLiteral("cbNivel")), 0, 8);
        Left = std::max(0.0, GetValueFloat(QStringLiteral("edEsquerda")));
    }
    static QList<QTextListFormat::Style> Styles()
    {
        return {QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
                QTextListFormat::ListLowerAlpha,     QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                QTextListFormat::ListUpperRoman};
    }
};

// "Inserir/Alterar Imagem": a PNG or JPEG picture from a file and its size.
class TFormImage : public TRtfDialog {
public:
    QByteArray Bytes;
    double Width = 0, Height = 0;
    void CreateControls() override
    {
        Group(QStringLiteral("lbBasico"), QStringLiteral("Básico"));
        Group(QStringLiteral("lbPosicao"), QStringLiteral("Posição"));
        Combo(QStringLiteral("cbPosicao"), QStringLiteral("Posição"),
              {QStringLiteral("No texto"), QStringLiteral("Relativa"), QStringLiteral("Absoluta")}, 0, 3);
        Spin(QStringLiteral("edHorz"), QStringLiteral("Desl. Horz.:"), 0, 4);
        Spin(QStringLiteral("edVert"), QStringLiteral("Desl. Vert.:"), 0, 5);
        Group(QStringLiteral("lbTamanho"), QStringLiteral("Tamanho"));
        Spin(QStringLiteral("edLargura"), QStringLiteral("Largura:"), Width, 3);
        Spin(QStringLiteral("edAltura"), QStringLiteral("Altura:"), Height, 4);
        Check(QStringLiteral("ckProporcional"), QStringLiteral("Proporcional"), true, 5);
        Spin(QStringLiteral("edEscalaH"), QStringLiteral("Escala Horz.:"), 100, 3);
        Spin(QStringLiteral("edEscalaV"), QStringLiteral("Escala Vert.:"), 100, 4);
        Check(QStringLiteral("ckRestaura"), QStringLiteral("Restaura"), false, 5);
        Combo(QStringLiteral("cbFlutuar"), QStringLiteral("Flutuar conteúdo:"),
              {QStringLiteral("Não flutuar"), QStringLiteral("Flutuar em ambos os lados"),
               QStringLiteral("Flutuar no lado esquerdo"), QStringLiteral("Flutuar no lado direito")},
              0, 0);
        Group(QStringLiteral("lbAvancado"), QStringLiteral("Avançado"));
        Group(QStringLiteral("lbBordas"), QStringLiteral("Bordas e preenchimento"));
        Spin(QStringLiteral("edBorda"), QStringLiteral("Largura:"), 0, 3);
        Text(QStringLiteral("edCor"), QStringLiteral("Cor:"), QString(), 4);
        Text(QStringLiteral("edPreencher"), QStringLiteral("Preencher:"), QString(), 5);
        Group(QStringLiteral("lbCortar"), QStringLiteral("Cortar"));
        Spin(QStringLiteral("edCEsquerda"), QStringLiteral("Esquerda:"), 0, 3);
        Spin(QStringLiteral("edCDireita"), QStringLiteral("Direita:"), 0, 4);
        Spin(QStringLiteral("edCSuperior"), QStringLiteral("Superior:"), 0, 5);
        Spin(QStringLiteral("edCInferior"), QStringLiteral("Inferior:"), 0, 3);
        Text(QStringLiteral("edArquivo"), QStringLiteral("Arquivo"), QString(), 0);
        if (ButtonBar) {
            QPushButton* open =
                FormAddButton(ButtonBar, QStringLiteral("btAbrir"), QStringLiteral("Abrir"), 71, 0, mrNone, true);
            if (open) {
                ButtonBar->layout()->addWidget(open);
                QObject::connect(open, &QPushButton::clicked, [this] { ChooseFile(); });
            }
        }
        auto* preview = qobject_cast<QLabel*>(Add(QStringLiteral("lbPrevia"), QStringLiteral("Pré-visualizar"),
                                                  QStringLiteral("TLabel")));
        Preview = preview;
    }
    bool ValidForm() override
    {
        return LoadFile(GetValueStr(QStringLiteral("edArquivo")).trimmed());
    }
    void Confirmed() override
    {
        double w = GetValueFloat(QStringLiteral("edLargura")), h = GetValueFloat(QStringLiteral("edAltura"));
        const QSize natural = QImage::fromData(Bytes).size();
        if (GetValueBool(QStringLiteral("ckProporcional")) && natural.width() > 0 && natural.height() > 0) {
            if (w > 0 && h <= 0) h = w * natural.height() / natural.width();
            else if (h > 0 && w <= 0) w = h * natural.width() / natural.height();
        }
        Width = w > 0 ? w : natural.width();
        Height = h > 0 ? h : natural.height();
    }
    void ChooseFile()
    {
        QString path;
        DialogOpen(QStringLiteral("Imagens|*.png;*.jpg;*.jpeg"), QStringLiteral("*.png"), false, path);
        if (path.isEmpty()) return;
        if (auto* e = qobject_cast<QLineEdit*>(GetControl(QStringLiteral("edArquivo")))) e->setText(path);
        if (LoadFile(path) && Preview) Preview->setPixmap(QPixmap::fromImage(QImage::fromData(Bytes).scaled(
                                               120, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

private:
    // A PNG or JPEG file within the picture bound.
    bool LoadFile(const QString& path)
    {
        if (path.isEmpty()) return !Bytes.isEmpty();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            DialogError(QStringLiteral("Não foi possível abrir a imagem \"") + path + QStringLiteral("\"."));
            return false;
        }
        if (file.size() > MaxPictureBytes) {
            DialogError(QStringLiteral("A imagem \"") + path + QStringLiteral("\" é grande demais."));
            return false;
        }
        const QByteArray bytes = file.readAll();
        const bool png = bytes.startsWith("\x89PNG\r\n\x1a\n"), jpeg = bytes.startsWith("\xff\xd8\xff");
        if ((!png && !jpeg) || QImage::fromData(bytes).isNull()) {
            DialogError(QStringLiteral("O arquivo \"") + path + QStringLiteral("\" não é uma imagem PNG ou JPEG."));
            return false;
        }
        Bytes = bytes;
        return true;
    }
    QPointer<QLabel> Preview;
};

// "Inserir/Alterar Caixa de Texto": size, float and border of a text box.
class TFormTextBox : public TRtfDialog {
public:
    QTextFrameFormat Format;
    void CreateControls() override
    {
        Group(QStringLiteral("lbPosicao"), QStringLiteral("Posição"));
        Combo(QStringLiteral("cbPosicao"), QStringLiteral("Posição"),
              {QStringLiteral("Relativa"), QStringLiteral("Absoluta")}, 0, 3);
        Spin(QStringLiteral("edHorz"), QStringLiteral("Desl. Horz.:"), 0, 4);
        Spin(QStringLiteral("edVert"), QStringLiteral("Desl. Vert.:"), 0, 5);
        Group(QStringLiteral("lbTamanho"), QStringLiteral("Tamanho"));
        const QTextLength w = Format.width(), h = Format.height();
        Spin(QStringLiteral("edLargura"), QStringLiteral("Largura:"), w.rawValue(), 1);
        Check(QStringLiteral("ckLarguraAuto"), QStringLiteral("Automático"), w.type() == QTextLength::VariableLength, 2);
        Spin(QStringLiteral("edAltura"), QStringLiteral("Altura:"), h.rawValue(), 1);
        Check(QStringLiteral("ckAlturaAuto"), QStringLiteral("Automático"), h.type() == QTextLength::VariableLength, 2);
        const int flt = Format.position() == QTextFrameFormat::FloatLeft    ? 2
                        : Format.position() == QTextFrameFormat::FloatRight ? 3
                                                                            : 0;
        Combo(QStringLiteral("cbFlutuar"), QStringLiteral("Flutuar conteúdo"),
              {QStringLiteral("Não flutuar"), QStringLiteral("Flutuar em ambos os lados"),
               QStringLiteral("Flutuar no lado esquerdo"), QStringLiteral("Flutuar no lado direito")},
              flt, 0);
        Group(QStringLiteral("lbBordas"), QStringLiteral("Bordas e preenchimento"));
        Spin(QStringLiteral("edBorda"), QStringLiteral("Largura:"), Format.border(), 3, 100);
        Text(QStringLiteral("edCor"), QStringLiteral("Cor:"), Format.borderBrush().color().name(), 4);
        Text(QStringLiteral("edPreencher"), QStringLiteral("Preencher:"),
             Format.background().style() == Qt::NoBrush ? QString() : Format.background().color().name(), 5);
        Add(QStringLiteral("lbPrevia"), QStringLiteral("Pré-visualizar"), QStringLiteral("TLabel"));
    }
    void Confirmed() override
    {
        QTextFrameFormat f = Format;
        const double w = GetValueFloat(QStringLiteral("edLargura")), h = GetValueFloat(QStringLiteral("edAltura"));
        if (GetValueBool(QStringLiteral("ckLarguraAuto")) || w <= 0) f.setWidth(QTextLength());
        else f.setWidth(w);
        if (GetValueBool(QStringLiteral("ckAlturaAuto")) || h <= 0) f.setHeight(QTextLength());
        else f.setHeight(h);
        static const QTextFrameFormat::Position positions[] = {QTextFrameFormat::InFlow, QTextFrameFormat::InFlow,
                                                               QTextFrameFormat::FloatLeft,
                                                               QTextFrameFormat::FloatRight};
        f.setPosition(positions[std::clamp(ComboIndex(QStringLiteral("cbFlutuar")), 0, 3)]);
        f.setBorder(std::clamp(GetValueFloat(QStringLiteral("edBorda")), 0.0, 100.0));
        const QColor border(GetValueStr(QStringLiteral("edCor")).trimmed());
        if (border.isValid()) f.setBorderBrush(border);
        const QColor fill(GetValueStr(QStringLiteral("edPreencher")).trimmed());
        if (fill.isValid()) f.setBackground(fill);
        else f.clearBackground();
        Format = f;
    }
};

// The print set-up: printer, title, options, margins, pages and copies.
class TOvTranslateDialog : public TRtfDialog {
public:
    enum TAction { paCancel, paPrint, paPreview };
    QString Title;
    bool HasSelection = false;

    // Shows the set-up; the printer is configured for what the user chose.
    TAction Execute(QPrinter& printer)
    {
        return platform::traced(paCancel, [&] {
            OnValidate = [this](TOvForm&) { Valid = true; };
            FormStart(QStringLiteral("Imprimir"), 640, true, true, true);
            FormButtons({}, {}, true);
            auto button = [&](const QString& name, const QString& caption, int icon, int key, int result) {
                if (QPushButton* b = FormAddButton(ButtonBar, name, caption, icon, key, result, true))
                    ButtonBar->layout()->addWidget(b);
            };
            if (QPushButton* b = FormAddButton(ButtonBar, QStringLiteral("btConfigurar"), QStringLiteral("Configurar"), 0,
                                               0, mrNone, true)) {
                ButtonBar->layout()->addWidget(b);
                QObject::connect(b, &QPushButton::clicked, b, [this, &printer] {
                    QPageSetupDialog setup(&printer, Form);
                    setup.exec();
                });
            }
            button(QStringLiteral("btVisualizar"), QStringLiteral("Visualizar"), 22, 0, mrYes);
            button(QStringLiteral("btImprimir"), QStringLiteral("Imprimir"), 22, vkF2, mrOk);
            button(QStringLiteral("btCancelar"), QStringLiteral("Cancelar") + FormKeyHint(vkEscape), 0, vkEscape,
                   mrCancel);
            Build();
            FormShowModal();
            const int result = ModalResult();
            TAction action = result == mrOk ? paPrint : result == mrYes ? paPreview : paCancel;
            if (action != paCancel && !Apply(printer)) action = paCancel;
            FormFinish();
            return action;
        });
    }

private:
    void Build()
    {
        Text(QStringLiteral("edTitulo"), QStringLiteral("Título do documento:"), Title);
        Group(QStringLiteral("lbConfig"), QStringLiteral("Configurações de impressão"));
        QStringList printers;
        for (const auto& p : platform::PrinterList()) printers << p.name;
        printers << PdfPrinter;
        Combo(QStringLiteral("cbImpressora"), QStringLiteral("Impressora:"), printers, 0, 1);
        Group(QStringLiteral("lbOpcoes"), QStringLiteral("Opções de impressão"));
        Check(QStringLiteral("ckAjustar"), QStringLiteral("Ajustar à página"), false, 3);
        Check(QStringLiteral("ckNumeros"), QStringLiteral("Números de páginas"), false, 4);
        Check(QStringLiteral("ckCor"), QStringLiteral("Usar cor"), true, 5);
        Check(QStringLiteral("ckSelecao"), QStringLiteral("Imprimir Seleção"), false, 3);
        Check(QStringLiteral("ckTitulo"), QStringLiteral("Imprimir título"), false, 4);
        Spin(QStringLiteral("edEscala"), QStringLiteral("Escala:"), 100, 5, 1000);
        Check(QStringLiteral("ckLinhas"), QStringLiteral("Números de linha"), false, 3);
        Check(QStringLiteral("ckQuebrar"), QStringLiteral("Quebrar linhas"), true, 4);
        Group(QStringLiteral("lbMargens"), QStringLiteral("Margens"));
        Combo(QStringLiteral("cbUnidades"), QStringLiteral("Unidades:"),
              {QStringLiteral("Milímetros"), QStringLiteral("Centímetros"), QStringLiteral("Polegadas"),
               QStringLiteral("Centésimos de polegadas")},
              0, 3);
        Check(QStringLiteral("ckEspelhar"), QStringLiteral("Espelhar margens"), false, 4);
        Spin(QStringLiteral("edEsquerda"), QStringLiteral("Esquerda:"), 20, 3);
        Spin(QStringLiteral("edDireita"), QStringLiteral("Direita:"), 20, 4);
        Spin(QStringLiteral("edSuperior"), QStringLiteral("Superior:"), 20, 5);
        Spin(QStringLiteral("edInferior"), QStringLiteral("Inferior:"), 20, 3);
        Group(QStringLiteral("lbSelecao"), QStringLiteral("Seleção"));
        Combo(QStringLiteral("cbPaginas"), QStringLiteral("Seleção"),
              {QStringLiteral("Todas as páginas"), QStringLiteral("Apenas selecionadas")}, 0, 3);
        Spin(QStringLiteral("edDe"), QStringLiteral("Intervalo de:"), 0, 4);
        Spin(QStringLiteral("edAte"), QStringLiteral("Até:"), 0, 5);
        Spin(QStringLiteral("edCopias"), QStringLiteral("Número de cópias"), 1, 3, 999);
        Check(QStringLiteral("ckAgrupar"), QStringLiteral("Agrupar"), true, 4);
    }
    bool Apply(QPrinter& printer)
    {
        const QString chosen = GetValueStr(QStringLiteral("cbImpressora"));
        if (chosen == PdfPrinter) {
            QString path;
            DialogSave(QStringLiteral("Arquivo PDF|*.pdf"), QStringLiteral("*.pdf"), QString(), QString(), path);
            if (path.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(chosen);
        }
        printer.setDocName(GetValueStr(QStringLiteral("edTitulo")));
        printer.setColorMode(GetValueBool(QStringLiteral("ckCor")) ? QPrinter::Color : QPrinter::GrayScale);
        static const QPageLayout::Unit units[] = {QPageLayout::Millimeter, QPageLayout::Millimeter, QPageLayout::Inch,
                                                  QPageLayout::Inch};
        static const double factors[] = {1, 10, 1, 0.01};
        const int unit = std::clamp(ComboIndex(QStringLiteral("cbUnidades")), 0, 3);
        auto margin = [&](const char* name) {
            return std::max(0.0, GetValueFloat(QString::fromLatin1(name)) * factors[unit]);
        };
        printer.setPageMargins(QMarginsF(margin("edEsquerda"), margin("edSuperior"), margin("edDireita"),
                                         margin("edInferior")),
                               units[unit]);
        const int from = int(GetValueFloat(QStringLiteral("edDe"))), to = int(GetValueFloat(QStringLiteral("edAte")));
        if (GetValueBool(QStringLiteral("ckSelecao")) && HasSelection) {
            printer.setPrintRange(QPrinter::Selection);
        } else if (ComboIndex(QStringLiteral("cbPaginas")) == 1 && from > 0 && to >= from) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        printer.setCopyCount(std::clamp(int(GetValueFloat(QStringLiteral("edCopias"))), 1, 999));
        printer.setCollateCopies(GetValueBool(QStringLiteral("ckAgrupar")));
        return true;
    }
};

// Draws a tag-list entry: the tag in bold, the caption in italics below it.
class TTagListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {option.rect.width(), 40};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        platform::traced([&] {
            const QString entry = index.data().toString();
            const qsizetype bar = entry.indexOf(u'|');
            const QString tag = bar < 0 ? entry : entry.left(bar);
            const QString caption = bar < 0 ? QString() : entry.mid(bar + 1);
            painter->save();
            const bool selected = option.state & QStyle::State_Selected;
            if (selected) painter->fillRect(option.rect, SetColorLuminance(ApplyTheme().BorderColor, 20));
            else painter->fillRect(option.rect, option.palette.base());
            painter->setPen(selected ? QColor(Qt::white) : option.palette.text().color());
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            const QFontMetrics fmBold(bold);
            painter->drawText(option.rect.left() + 5, option.rect.top() + 2 + fmBold.ascent(), tag);
            QFont italic = option.font;
            italic.setItalic(true);
            if (italic.pointSizeF() > 4) italic.setPointSizeF(italic.pointSizeF() - 2);
            painter->setFont(italic);
            const QFontMetrics fmItalic(italic);
            painter->drawText(option.rect.left() + 10, option.rect.top() + 20 + fmItalic.ascent(),
                              fmItalic.elidedText(caption, Qt::ElideRight, option.rect.width() - 12));
            if (option.state & QStyle::State_HasFocus) {
                painter->setPen(QPen(option.palette.text().color(), 1, Qt::DotLine));
                painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
            painter->restore();
        });
    }
};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

// ---------------------------------------------------------------------------------------------

struct TOvRTFEditor::TPrivate {
    QPointer<QDialog> Window;
    QPointer<QTextEdit> Memo;
    QPointer<QWidget> TagPanel;
    QPointer<QListWidget> TagList;
    QPointer<QLineEdit> Search;
    QHash<QString, QPointer<QToolButton>> Buttons;
    QPointer<QTextTable> Table;
    int ImageCount = 0;
};

TOvRTFEditor::TOvRTFEditor() : d(std::make_unique<TPrivate>())
{
    platform::traced([&] {
        auto* window = new QDialog;
        window->setWindowTitle(QStringLiteral("EDITANDO DOCUMENTO"));
        window->setObjectName(QStringLiteral("TOvRTFEditor"));
        window->setModal(true);
        window->resize(800, 500);
        if (QScreen* screen = QGuiApplication::primaryScreen()) window->setMaximumSize(screen->availableSize());
        d->Window = window;

        auto* outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto* header = new QLabel(QStringLiteral("EDITANDO DOCUMENTO"), window);
        header->setObjectName(QStringLiteral("pnHeader"));
        header->setAlignment(Qt::AlignCenter);
        header->setFixedHeight(30);
        QFont hf = header->font();
        hf.setBold(true);
        header->setFont(hf);
        outer->addWidget(header);

        auto bar = [&](const char* name, const auto& defs) {
            auto* panel = new QWidget(window);
            panel->setObjectName(QString::fromLatin1(name));
            panel->setFixedHeight(50);
            auto* lay = new QHBoxLayout(panel);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            for (const TButtonDef& def : defs) {
                auto* b = new QToolButton(panel);
                b->setObjectName(QString::fromLatin1(def.Name));
                b->setFixedSize(50, 50);
                b->setToolTip(QString::fromUtf16(def.Hint));
                b->setAutoRaise(true);
                SetIcon(b, def.Icon, 32);
                b->setIconSize(QSize(32, 32));
                lay->addWidget(b);
                d->Buttons.insert(b->objectName(), b);
            }
            lay->addStretch(1);
            outer->addWidget(panel);
        };
        bar("pnFormatBar", FormatButtons);
        bar("pnInsertBar", InsertButtons);

        auto* body = new QWidget(window);
        auto* bodyLay = new QHBoxLayout(body);
        bodyLay->setContentsMargins(5, 5, 5, 5);
        bodyLay->setSpacing(5);
        auto* panel = new QWidget(body);
        panel->setObjectName(QStringLiteral("pnTags"));
        const QScreen* screen = QGuiApplication::primaryScreen();
        panel->setFixedWidth(TagPanelWidth(screen ? screen->geometry().width() : 800));
        auto* panelLay = new QVBoxLayout(panel);
        panelLay->setContentsMargins(0, 0, 0, 0);
        panelLay->setSpacing(2);
        auto* search = new QLineEdit(panel);
        search->setObjectName(QStringLiteral("edSearch"));
        search->setFixedHeight(22);
        search->setPlaceholderText(QStringLiteral("digite aqui para procurar na lista"));
        panelLay->addWidget(search);
        auto* list = new QListWidget(panel);
        list->setObjectName(QStringLiteral("lbTags"));
        list->setItemDelegate(new TTagListDelegate(list));
        list->setUniformItemSizes(true);
        panelLay->addWidget(list, 1);
        bodyLay->addWidget(panel);
        auto* memo = new QTextEdit(body);
        memo->setObjectName(QStringLiteral("Memo"));
        memo->setAcceptRichText(true);
        bodyLay->addWidget(memo, 1);
        outer->addWidget(body, 1);
        d->Memo = memo;
        d->TagPanel = panel;
        d->TagList = list;
        d->Search = search;

        if (ApplyTheme().Started) {
            ApplyTheme().TitleBarCreate(window, QStringLiteral("EDITANDO DOCUMENTO"), false);
            ApplyTheme().TitleBarUpdate(window);
            ApplyTheme().SetThemeToControls(window, false);
        }

        // Each key released in the search box filters the list.
        class TKeyUp : public QObject {
        public:
            TKeyUp(TOvRTFEditor* editor, QObject* parent) : QObject(parent), FEditor(editor) {}
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::KeyRelease)
                    platform::traced([&] { FEditor->UpdateTagList(FEditor->SearchBox()->text()); });
                return false;
            }

        private:
            TOvRTFEditor* FEditor;
        };
        search->installEventFilter(new TKeyUp(this, search));
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [this](QListWidgetItem* item) { InsertTagOfRow(d->TagList->row(item)); });

        QObject::connect(memo, &QTextEdit::cursorPositionChanged, memo, [this] {
            d->Table = d->Memo->textCursor().currentTable();
            UpdateToolbar();
        });
        QObject::connect(memo, &QTextEdit::textChanged, memo, [this] { UpdateToolbar(); });
        QObject::connect(memo, &QTextEdit::copyAvailable, memo, [this](bool) { UpdateToolbar(); });

        auto on = [&](const char* name, auto&& command) {
            if (QToolButton* b = Button(QString::fromLatin1(name)))
                QObject::connect(b, &QToolButton::clicked, b, [this, command] {
                    platform::traced([&] { command(); });
                    UpdateToolbar();
                });
        };
        on("btSelect", [this] { d->Memo->selectAll(); });
        on("btCopy", [this] { d->Memo->copy(); });
        on("btCut", [this] { d->Memo->cut(); });
        on("btPaste", [this] { d->Memo->paste(); });
        on("btParagraph", [this] { ParagraphDialog(); });
        on("btBullet", [this] { NumberingDialog(); });
        on("btFont", [this] { FontDialog(); });
        on("btBold", [this] { ToggleBold(); });
        on("btItalic", [this] { ToggleItalic(); });
        on("btUnderline", [this] { ToggleUnderline(); });
        on("btLeft", [this] { SetAlignment(Qt::AlignLeft); });
        on("btCenter", [this] { SetAlignment(Qt::AlignHCenter); });
        on("btRight", [this] { SetAlignment(Qt::AlignRight); });
        on("btJustify", [this] { SetAlignment(Qt::AlignJustify); });
        on("btNew", [this] { FileNew(); });
        on("btOpen", [this] { FileOpen(); });
        on("btSave", [this] { FileSave(); });
        on("btSaveFile", [this] { FileSaveAs(); });
        on("btPrint", [this] { PrintDocument(); });
        on("btAddTable", [this] { TableCreate(); });
        on("btAddRow", [this] { TableAddRow(); });
        on("btDelRow", [this] { TableDelRow(); });
        on("btAddCol", [this] { TableAddCol(); });
        on("btDelCol", [this] { TableDelCol(); });
        on("btColapseCel", [this] { TableCellSpacing(-1); });
        on("btExpandCel", [this] { TableCellSpacing(1); });
        on("btAddLink", [this] { AddHyperlink(); });
        on("btAddImage", [this] { AddImage(); });
        on("btAddText", [this] { AddTextBox(); });
        UpdateToolbar();
    });
}

TOvRTFEditor::~TOvRTFEditor()
{
    platform::traced([&] { delete d->Window.data(); });
}

QDialog* TOvRTFEditor::Window() const { return d->Window; }
QTextEdit* TOvRTFEditor::Memo() const { return d->Memo; }
QWidget* TOvRTFEditor::TagPanel() const { return d->TagPanel; }
QListWidget* TOvRTFEditor::TagList() const { return d->TagList; }
QLineEdit* TOvRTFEditor::SearchBox() const { return d->Search; }
QToolButton* TOvRTFEditor::Button(const QString& name) const { return d->Buttons.value(name); }
QTextTable* TOvRTFEditor::CurrentTable() const { return d->Table; }

int TOvRTFEditor::TagPanelWidth(int screenWidth)
{
    return std::max(400, int(std::lround(screenWidth * 2.0 / 5.0)));
}

void TOvRTFEditor::TagListChanged(const QStringList& entries)
{
    if (!d || !d->TagList) return;
    d->TagList->clear();
    d->TagList->addItems(entries);
}

void TOvRTFEditor::ShowEditor(bool newDocument)
{
    platform::traced([&] {
        d->TagPanel->setVisible(newDocument);
        if (newDocument) {
            d->Search->clear();
            UpdateTagList(QString());
        }
        d->Memo->clear();
        d->Table = nullptr;
        if (!DocumentText.isEmpty()) {
            try {
                platform::report::ReadRtf(DocumentText.toUtf8(), *d->Memo->document());
            } catch (const platform::report::ERtfError& e) {
                d->Memo->clear();
                DialogError(QString::fromUtf8(e.what()));
            }
        }
        d->Memo->document()->setModified(false);
        d->Memo->setEnabled(false);
        d->Memo->setEnabled(true);
        d->Memo->setFocus();
        UpdateToolbar();
        d->Window->exec();
    });
}

void TOvRTFEditor::InsertTagOfRow(int row)
{
    platform::traced([&] {
        if (row <= 0 || !d->TagList || row >= d->TagList->count()) return;
        const QString entry = d->TagList->item(row)->text();
        const QString tag = entry.left(entry.indexOf(u'|'));
        if (tag.isEmpty()) return;
        d->Memo->textCursor().insertText(tag);
        d->Memo->setFocus();
    });
}

void TOvRTFEditor::UpdateToolbar()
{
    if (!d || !d->Memo) return;
    const bool table = d->Table;
    for (const char* name : TableButtons)
        if (QToolButton* b = Button(QString::fromLatin1(name))) b->setEnabled(table);
    const bool selection = d->Memo->textCursor().hasSelection();
    if (QToolButton* b = Button(QStringLiteral("btCopy"))) b->setEnabled(selection);
    if (QToolButton* b = Button(QStringLiteral("btCut"))) b->setEnabled(selection && !d->Memo->isReadOnly());
    if (QToolButton* b = Button(QStringLiteral("btPaste"))) b->setEnabled(d->Memo->canPaste());
    if (QToolButton* b = Button(QStringLiteral("btSelect"))) b->setEnabled(!d->Memo->document()->isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Character and paragraph formats

namespace {

// Applies a character format as the bold button does: to the selection; else to the word around
// the caret when the caret is strictly inside it; else to what is typed next.
void ApplyCharFormat(QTextEdit& memo, const QTextCharFormat& format)
{
    QTextCursor cursor = memo.textCursor();
    if (cursor.hasSelection()) {
        cursor.mergeCharFormat(format);
        return;
    }
    const QString text = cursor.block().text();
    const int at = cursor.positionInBlock();
    if (at > 0 && at < text.size() && IsWordChar(text[at - 1]) && IsWordChar(text[at])) {
        QTextCursor word = cursor;
        word.select(QTextCursor::WordUnderCursor);
        word.mergeCharFormat(format);
        return;
    }
    memo.mergeCurrentCharFormat(format);
}

} // namespace

void TOvRTFEditor::ToggleBold()
{
    platform::traced([&] {
        QTextCharFormat f;
        f.setFontWeight(d->Memo->currentCharFormat().fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        ApplyCharFormat(*d->Memo, f);
    });
}

void TOvRTFEditor::ToggleItalic()
{
    platform::traced([&] {
        QTextCharFormat f;
        f.setFontItalic(!d->Memo->currentCharFormat().fontItalic());
        ApplyCharFormat(*d->Memo, f);
    });
}

void TOvRTFEditor::ToggleUnderline()
{
    platform::traced([&] {
        QTextCharFormat f;
        f.setFontUnderline(!d->Memo->currentCharFormat().fontUnderline());
        ApplyCharFormat(*d->Memo, f);
    });
}

void TOvRTFEditor::SetAlignment(int alignment)
{
    platform::traced([&] { d->Memo->setAlignment(Qt::Alignment(alignment)); });
}

void TOvRTFEditor::FontDialog()
{
    platform::traced([&] {
        TFormFontStyle dialog;
        dialog.Format = d->Memo->currentCharFormat();
        dialog.ExecuteForm(QStringLiteral("Estilo de texto"), 600, false, false);
        if (dialog.Accepted) ApplyCharFormat(*d->Memo, dialog.Format);
    });
}

void TOvRTFEditor::ParagraphDialog()
{
    platform::traced([&] {
        TFormParagraph dialog;
        dialog.Format = d->Memo->textCursor().blockFormat();
        dialog.ExecuteForm(QStringLiteral("Parágrafo"), 600, false, false);
        if (dialog.Accepted) d->Memo->textCursor().setBlockFormat(dialog.Format);
    });
}

void TOvRTFEditor::NumberingDialog()
{
    platform::traced([&] {
        QTextCursor cursor = d->Memo->textCursor();
        TFormNumbering dialog;
        if (QTextList* list = cursor.currentList()) {
            dialog.Style = list->format().style();
            dialog.Level = std::max(0, list->format().indent() - 1);
        }
        dialog.Left = cursor.blockFormat().leftMargin();
        dialog.ExecuteForm(QStringLiteral("Marcadores e numeração"), 600, false, false);
        if (!dialog.Accepted) return;
        cursor.beginEditBlock();
        if (dialog.Style == QTextListFormat::ListStyleUndefined) {
            if (QTextList* list = cursor.currentList()) list->remove(cursor.block());
            QTextBlockFormat bf = cursor.blockFormat();
            bf.setIndent(0);
            cursor.setBlockFormat(bf);
        } else {
            QTextListFormat lf;
            lf.setStyle(dialog.Style);
            lf.setIndent(dialog.Level + 1);
            if (QTextList* list = cursor.currentList()) list->setFormat(lf);
            else cursor.createList(lf);
        }
        QTextBlockFormat bf = cursor.blockFormat();
        bf.setLeftMargin(dialog.Left);
        cursor.setBlockFormat(bf);
        cursor.endEditBlock();
    });
}

// ---------------------------------------------------------------------------------------------
// Tables

void TOvRTFEditor::TableCreate()
{
    platform::traced([&] {
        QTextCursor cursor = d->Memo->textCursor();
        cursor.beginEditBlock();
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setCellPadding(5);
        tf.setCellSpacing(0);
        QTextTable* table = cursor.insertTable(2, 2, tf);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) table->cellAt(r, c).firstCursorPosition().insertText(CellText(r, c));
        QTextCursor end(d->Memo->document());
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QStringLiteral(" "));
        cursor.endEditBlock();
        d->Memo->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
        d->Table = table;
    });
}

void TOvRTFEditor::TableAddRow()
{
    platform::traced([&] {
        QTextTable* table = d->Table;
        if (!table) return;
        QTextCursor cursor = table->firstCursorPosition();
        cursor.beginEditBlock();
        table->appendRows(1);
        const int row = table->rows() - 1;
        for (int c = 0; c < table->columns(); ++c) table->cellAt(row, c).firstCursorPosition().insertText(CellText(row, c));
        QTextTableFormat tf = table->format();
        tf.setBorder(1);
        table->setFormat(tf);
        cursor.endEditBlock();
    });
}

void TOvRTFEditor::TableAddCol()
{
    platform::traced([&] {
        QTextTable* table = d->Table;
        if (!table) return;
        QTextCursor cursor = table->firstCursorPosition();
        cursor.beginEditBlock();
        table->appendColumns(1);
        const int column = table->columns() - 1;
        for (int r = 0; r < table->rows(); ++r)
            table->cellAt(r, column).firstCursorPosition().insertText(CellText(r, column));
        QTextTableFormat tf = table->format();
        tf.setBorder(1);
        tf.clearColumnWidthConstraints();
        table->setFormat(tf);
        cursor.endEditBlock();
    });
}

void TOvRTFEditor::TableDelRow()
{
    platform::traced([&] {
        QTextTable* table = d->Table;
        if (!table) return;
        if (table->rows() < 2) {
            // Removing every row removes the table.
            table->removeRows(0, table->rows());
            d->Table = nullptr;
        } else {
            table->removeRows(table->rows() - 1, 1);
        }
        d->Table = d->Memo->textCursor().currentTable();
    });
}

void TOvRTFEditor::TableDelCol()
{
    platform::traced([&] {
        QTextTable* table = d->Table;
        if (!table) return;
        if (table->columns() < 2) {
            table->removeColumns(0, table->columns());
            d->Table = nullptr;
        } else {
            table->removeColumns(table->columns() - 1, 1);
        }
        d->Table = d->Memo->textCursor().currentTable();
    });
}

void TOvRTFEditor::TableCellSpacing(int delta)
{
    platform::traced([&] {
        QTextTable* table = d->Table;
        if (!table) return;
        QTextTableFormat tf = table->format();
        const QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
        const double padding = cell.hasProperty(QTextFormat::TableCellTopPadding) ? cell.topPadding() : tf.cellPadding();
        tf.setCellPadding(std::max(0.0, padding + delta));
        tf.setBorder(1);
        table->setFormat(tf);
    });
}

// ---------------------------------------------------------------------------------------------
// Links, pictures and text boxes

void TOvRTFEditor::AddHyperlink()
{
    platform::traced([&] {
        TFormHyperlink dialog;
        dialog.ExecuteForm(QStringLiteral("Inserir Hyperlink"), 500, false, false);
        if (!dialog.Accepted || dialog.LinkText.isEmpty()) return;
        QTextCursor cursor = d->Memo->textCursor();
        // The link takes the caret's text format, never a picture's.
        QTextCharFormat link = cursor.charFormat();
        if (link.isImageFormat()) link = QTextCharFormat();
        link.setAnchor(true);
        link.setAnchorHref(dialog.LinkUrl);
        link.setFontUnderline(true);
        link.setForeground(QColor(Qt::blue));
        cursor.insertText(dialog.LinkText, link);
        QTextCharFormat plain = link;
        plain.setAnchor(false);
        plain.setAnchorHref(QString());
        plain.setFontUnderline(false);
        plain.clearForeground();
        cursor.setCharFormat(plain);
        d->Memo->setTextCursor(cursor);
    });
}

void TOvRTFEditor::AddImage()
{
    platform::traced([&] {
        QTextCursor cursor = d->Memo->textCursor();
        // The picture right before or after the caret, or the one selected, is edited.
        QTextImageFormat current;
        QTextCursor probe = cursor;
        if (!cursor.hasSelection()) probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (probe.charFormat().isImageFormat() && probe.selectedText().size() == 1) current = probe.charFormat().toImageFormat();

        TFormImage dialog;
        if (current.isValid()) {
            const QVariant res = d->Memo->document()->resource(QTextDocument::ImageResource, QUrl(current.name()));
            dialog.Bytes = res.toByteArray();
            dialog.Width = current.width();
            dialog.Height = current.height();
        }
        dialog.ExecuteForm(QStringLiteral("Inserir/Alterar Imagem"), 600, false, false);
        if (!dialog.Accepted || dialog.Bytes.isEmpty()) return;
        const QString name = QStringLiteral("ordavo-imagem-%1").arg(++d->ImageCount);
        d->Memo->document()->addResource(QTextDocument::ImageResource, QUrl(name), dialog.Bytes);
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(dialog.Width);
        f.setHeight(dialog.Height);
        QTextCursor target = current.isValid() ? probe : cursor;
        target.beginEditBlock();
        if (target.hasSelection()) target.removeSelectedText();
        target.insertImage(f);
        target.endEditBlock();
        d->Memo->document()->setModified(true);
    });
}

void TOvRTFEditor::AddTextBox()
{
    platform::traced([&] {
        QTextCursor cursor = d->Memo->textCursor();
        QTextFrame* frame = cursor.currentFrame();
        const bool editing = frame && frame != d->Memo->document()->rootFrame() && !qobject_cast<QTextTable*>(frame);
        TFormTextBox dialog;
        if (editing) {
            dialog.Format = frame->frameFormat();
        } else {
            dialog.Format.setWidth(200);
            dialog.Format.setHeight(150);
            dialog.Format.setBorder(2);
            dialog.Format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            dialog.Format.setPadding(5);
        }
        dialog.ExecuteForm(QStringLiteral("Inserir/Alterar Caixa de Texto"), 600, false, false);
        if (!dialog.Accepted) return;
        if (editing) {
            frame->setFrameFormat(dialog.Format);
            return;
        }
        cursor.beginEditBlock();
        if (cursor.hasSelection()) cursor.removeSelectedText();
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextFrame* box = cursor.insertFrame(dialog.Format);
        QTextCursor inside = box->firstCursorPosition();
        inside.insertText(
            QStringLiteral("Enter the text box contents. The textbox can be placed anywhere in the document."));
        inside.insertBlock();
        cursor.endEditBlock();
    });
}

// ---------------------------------------------------------------------------------------------
// Files and printing

void TOvRTFEditor::FileNew()
{
    platform::traced([&] {
        d->Memo->clear();
        d->Table = nullptr;
    });
}

void TOvRTFEditor::FileSave()
{
    platform::traced([&] { DocumentText = QString::fromLatin1(platform::report::WriteRtf(*d->Memo->document())); });
}

void TOvRTFEditor::FileOpen()
{
    platform::traced([&] {
        QString path;
        DialogOpen(RtfFilter, RtfExt, false, path);
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        LoadRtfFile(path);
    });
}

void TOvRTFEditor::FileSaveAs()
{
    platform::traced([&] {
        QString path;
        DialogSave(RtfFilter, RtfExt, QString(), QString(), path);
        if (path.isEmpty()) return;
        SaveRtfFile(path);
    });
}

bool TOvRTFEditor::LoadRtfFile(const QString& fileName)
{
    return platform::traced(false, [&] {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            DialogError(QStringLiteral("Não foi possível abrir o arquivo \"") + fileName + QStringLiteral("\"."));
            return false;
        }
        if (file.size() > platform::report::RtfMaxInputBytes) {
            DialogError(QStringLiteral("O arquivo \"") + fileName + QStringLiteral("\" é grande demais."));
            return false;
        }
        const QByteArray bytes = file.read(platform::report::RtfMaxInputBytes + 1);
        // Read into a scratch document first, so that a bad file leaves the memo as it was.
        QTextDocument scratch;
        try {
            platform::report::ReadRtf(bytes, scratch);
        } catch (const platform::report::ERtfError& e) {
            DialogError(QString::fromUtf8(e.what()));
            return false;
        }
        platform::report::ReadRtf(bytes, *d->Memo->document());
        d->Table = nullptr;
        UpdateToolbar();
        return true;
    });
}

bool TOvRTFEditor::SaveRtfFile(const QString& fileName)
{
    return platform::traced(false, [&] {
        const QByteArray bytes = platform::report::WriteRtf(*d->Memo->document());
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            DialogError(QStringLiteral("Não foi possível gravar o arquivo \"") + fileName + QStringLiteral("\": ") +
                        file.errorString());
            return false;
        }
        return true;
    });
}

void TOvRTFEditor::PrintDocument()
{
    platform::traced([&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(PrintTitle);
        printer.setFullPage(false);
        TOvTranslateDialog dialog;
        dialog.Title = PrintTitle;
        dialog.HasSelection = d->Memo->textCursor().hasSelection();
        const TOvTranslateDialog::TAction action = dialog.Execute(printer);
        if (action == TOvTranslateDialog::paPrint) {
            d->Memo->print(&printer);
        } else if (action == TOvTranslateDialog::paPreview) {
            QPrintPreviewDialog preview(&printer, d->Window);
            QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                             [this](QPrinter* p) { d->Memo->print(p); });
            preview.exec();
        }
    });
}

} // namespace ordavo
