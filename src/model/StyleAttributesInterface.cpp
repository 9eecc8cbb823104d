#include "StyleAttributesInterface.h"

#include "StyleButtonCenterFillInterface.h"
#include "StyleButtonDualColorInterface.h"
#include "StyleButtonDualIntensityInterface.h"
#include "StyleCircularGradientInterface.h"
#include "StyleDisabledInterface.h"
#include "StyleEdgeColorInterface.h"
#include "StyleFader1DInterface.h"
#include "StyleFader2DInterface.h"
#include "StyleLinearGradientInterface.h"
#include "StyleRectangularGradientInterface.h"
#include "StyleSequencerGradientInterface.h"
#include "StyleSolidColorInterface.h"

void StyleAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleSolidColorInterface::getTreeIdentifier());
    array.push_back (StyleLinearGradientInterface::getTreeIdentifier());
    array.push_back (StyleRectangularGradientInterface::getTreeIdentifier());
    array.push_back (StyleCircularGradientInterface::getTreeIdentifier());
    array.push_back (StyleEdgeColorInterface::getTreeIdentifier());
    array.push_back (StyleFader1DInterface::getTreeIdentifier());
    array.push_back (StyleFader2DInterface::getTreeIdentifier());
    array.push_back (StyleButtonDualColorInterface::getTreeIdentifier());
    array.push_back (StyleButtonDualIntensityInterface::getTreeIdentifier());
    array.push_back (StyleButtonCenterFillInterface::getTreeIdentifier());
    array.push_back (StyleSequencerGradientInterface::getTreeIdentifier());
    array.push_back (StyleDisabledInterface::getTreeIdentifier());
}
