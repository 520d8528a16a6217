#pragma once

#include <QString>

// Every text the report engine shows the operator, in one place, in
// Brazilian Portuguese. The commands "Save Report" and "Load Report", their
// dialogs' titles and "File does not exist" stay in English: the operators
// have always known them by these words.
namespace qre::texts {

using namespace Qt::Literals::StringLiterals;

// "1 página", "3 páginas".
inline QString pages(qsizetype count)
{
    return count == 1 ? u"1 página"_s : u"%1 páginas"_s.arg(count);
}

// --- The preview window ------------------------------------------------------

inline QString previewTitle()
{
    return u"Visualização do relatório"_s;
}
inline QString firstPage()
{
    return u"Primeira página"_s;
}
inline QString previousPage()
{
    return u"Página anterior"_s;
}
inline QString nextPage()
{
    return u"Próxima página"_s;
}
inline QString lastPage()
{
    return u"Última página"_s;
}
inline QString wholePage()
{
    return u"Página inteira"_s;
}
inline QString pageWidth()
{
    return u"Largura da página"_s;
}
inline QString zoomIn()
{
    return u"Aproximar"_s;
}
inline QString zoomOut()
{
    return u"Afastar"_s;
}
inline QString zoom()
{
    return u"Zoom"_s;
}
inline QString viewMenu()
{
    return u"Exibir"_s;
}
inline QString continuous()
{
    return u"Contínuo"_s;
}
inline QString thumbnails()
{
    return u"Miniaturas"_s;
}
inline QString find()
{
    return u"Localizar"_s;
}
inline QString findNext()
{
    return u"Localizar próxima"_s;
}
inline QString findPrevious()
{
    return u"Localizar anterior"_s;
}
inline QString findLabel()
{
    return u"Localizar:"_s;
}
inline QString findBarPrevious()
{
    return u"Anterior"_s;
}
inline QString findBarNext()
{
    return u"Próxima"_s;
}
inline QString print()
{
    return u"Imprimir"_s;
}
inline QString printerSetup()
{
    return u"Configurar impressora"_s;
}
inline QString confirmPrinter()
{
    return u"OK"_s;
}
inline QString saveReport()
{
    return u"Save Report"_s;
}
inline QString loadReport()
{
    return u"Load Report"_s;
}
inline QString close()
{
    return u"Fechar"_s;
}
inline QString cancel()
{
    return u"Cancelar"_s;
}

// "Página 2 de 40   75 %"; `total` is the page count as shown (see below).
inline QString pageOf(qsizetype page, const QString& total, int zoomPercent)
{
    return u"Página %1 de %2   %3 %"_s.arg(page).arg(total).arg(zoomPercent);
}
// The page count while the report is still being generated: "12...".
inline QString pagesSoFar(qsizetype count)
{
    return u"%1..."_s.arg(count);
}
inline QString pagesBeforeCancel(qsizetype count)
{
    return u"%1 (cancelado)"_s.arg(count);
}

// The find bar's count: "3 de 12", "3 de 12..." while pages are still coming.
inline QString noMatch()
{
    return u"Nenhuma ocorrência"_s;
}
inline QString matchOf(qsizetype current, qsizetype total, bool morePagesToCome)
{
    return u"%1 de %2%3"_s.arg(current).arg(total).arg(morePagesToCome ? u"..."_s : QString());
}

// A thumbnail's tool tip.
inline QString pageNumber(qsizetype page)
{
    return u"Página %1"_s.arg(page);
}

inline QString emptyReport()
{
    return u"Este relatório não tem páginas: não há dados para mostrar."_s;
}

// Progress lines; %1 is the pages done, %2 the pages in all.
inline QString generating()
{
    return u"Gerando o relatório… páginas prontas: %1"_s;
}
inline QString generatingForPrinter()
{
    return u"Gerando o relatório para a impressora… páginas prontas: %1"_s;
}
inline QString writingPdf()
{
    return u"Gravando o PDF: página %1 de %2"_s;
}
inline QString writingPictures()
{
    return u"Gravando as imagens: página %1 de %2"_s;
}
inline QString printing()
{
    return u"Imprimindo: página %1 de %2"_s;
}

inline QString cancelledAfter(qsizetype pagesDone)
{
    return u"O relatório foi cancelado depois de %1."_s.arg(pages(pagesDone));
}

inline QString noPrinter()
{
    return u"Nenhuma impressora está instalada. Salve o relatório em PDF para imprimi-lo em outro computador."_s;
}

// --- Saving and loading --------------------------------------------------------

inline QString saveReportTitle()
{
    return u"Save report"_s;
}
inline QString loadReportTitle()
{
    return u"Load report"_s;
}
// The name a saved copy is offered under when the report has none.
inline QString defaultFileName()
{
    return u"Relatório"_s;
}
inline QString qrpFilter()
{
    return u"Relatório salvo (*.QRP *.qrp)"_s;
}
inline QString pdfFilter()
{
    return u"Arquivo PDF (*.pdf *.PDF)"_s;
}
inline QString pngFilter()
{
    return u"Imagens PNG (*.png *.PNG)"_s;
}
inline QString csvFilter()
{
    return u"Planilha CSV (*.csv *.CSV)"_s;
}

inline QString pngPagesTitle()
{
    return u"Salvar páginas como imagens"_s;
}
inline QString fromPage()
{
    return u"Da página:"_s;
}
inline QString toPage()
{
    return u"Até a página:"_s;
}
inline QString resolution()
{
    return u"Resolução:"_s;
}

// "Não foi possível salvar o relatório em "/x/y.pdf": o disco está cheio".
inline QString cannotSave(const QString& file, const QString& reason)
{
    return u"Não foi possível salvar o relatório em \"%1\": %2"_s.arg(file, reason);
}

// Reasons, shown after cannotSave().
inline QString noPagesToSave()
{
    return u"o relatório não tem páginas"_s;
}
inline QString noRowsToExport()
{
    return u"este relatório não tem linhas para exportar"_s;
}
inline QString pdfNotStarted()
{
    return u"não foi possível começar a gravar o PDF"_s;
}
inline QString noMemoryForPicture()
{
    return u"não há memória para a imagem"_s;
}
inline QString printFileNotFinished()
{
    return u"a impressora não conseguiu concluir o trabalho"_s;
}

// Shown alone.
inline QString pictureTooLarge(qsizetype page, int width, int height, int dpi)
{
    return u"A página %1 daria uma imagem grande demais (%2 x %3 pontos a %4 dpi). "
           u"Escolha uma resolução menor."_s.arg(page)
               .arg(width)
               .arg(height)
               .arg(dpi);
}
inline QString printerNotStarted()
{
    return u"Não foi possível iniciar a impressora."_s;
}
inline QString printerNotFinished()
{
    return u"A impressora não conseguiu concluir o trabalho."_s;
}
inline QString printNotPrepared(const QString& reason)
{
    return u"Não foi possível preparar a impressão: %1"_s.arg(reason);
}
inline QString printerRefused(const QString& printer, const QString& reason)
{
    return u"A impressora \"%1\" não aceitou a impressão: %2"_s.arg(printer, reason);
}
// A reason: the file was cut short although the system reported no error.
inline QString fileNotWhole()
{
    return u"o arquivo não foi gravado por inteiro"_s;
}
// What a cancelled export answers to a caller that asked for a reason.
inline QString cancelled()
{
    return u"Cancelado pelo operador."_s;
}

inline QString fileDoesNotExist()
{
    return u"File does not exist"_s;
}
inline QString notASavedReport(const QString& file)
{
    return u"O arquivo \"%1\" não é um relatório salvo, ou está danificado."_s.arg(file);
}
inline QString cannotOpen(const QString& file, const QString& reason)
{
    return u"Não foi possível abrir o arquivo \"%1\": %2."_s.arg(file, reason);
}
inline QString newerVersion(const QString& file)
{
    return u"O arquivo \"%1\" foi gravado por uma versão mais nova do programa e não pode ser aberto."_s.arg(
        file);
}

} // namespace qre::texts
