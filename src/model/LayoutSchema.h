#pragma once

// All node types of the layout tree.

#include "APIZoneAttributesInterface.h"
#include "AbletonLaunchPadAttributesInterface.h"
#include "AltLayoutInterface.h"
#include "AnimationClickInterface.h"
#include "AnimationEventInterface.h"
#include "AnimationInterface.h"
#include "AnimationReleaseInterface.h"
#include "AnimationSlideInterface.h"
#include "ButtonControlChangeAttributesInterface.h"
#include "ButtonNoteAttributesInterface.h"
#include "ButtonProgramChangeAttributesInterface.h"
#include "CC74TuneInterface.h"
#include "CCAttributesBaseInterface.h"
#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCXRelativeInterface.h"
#include "CCYAbsoluteInterface.h"
#include "CCYRelativeInterface.h"
#include "ChromaNoteStylesInterface.h"
#include "Fader1DAttributesInterface.h"
#include "Fader2DAttributesInterface.h"
#include "GeometryInterface.h"
#include "GlissandoTuneInterface.h"
#include "GridElementAttributeInterface.h"
#include "GridElementInterface.h"
#include "IntensityChangeInterface.h"
#include "KeyAttributesInterface.h"
#include "KeyboardAttributesInterface.h"
#include "KeyboardInterface.h"
#include "LayoutInterface.h"
#include "LayoutTagInterface.h"
#include "LiftTuneInterface.h"
#include "MainLayoutInterface.h"
#include "NoteInterface.h"
#include "OffScaleNoteStyleInterface.h"
#include "PressureTuneInterface.h"
#include "RevisionsInterface.h"
#include "RuviZentLayoutInterface.h"
#include "ScaleInterface.h"
#include "ScaleNoteStylesInterface.h"
#include "StyleAttributesInterface.h"
#include "StyleButtonCenterFillInterface.h"
#include "StyleButtonDualColorInterface.h"
#include "StyleButtonDualIntensityInterface.h"
#include "StyleCircularGradientInterface.h"
#include "StyleDisabledInterface.h"
#include "StyleEdgeColorInterface.h"
#include "StyleFader1DInterface.h"
#include "StyleFader2DInterface.h"
#include "StyleInterface.h"
#include "StyleLinearGradientInterface.h"
#include "StyleRectangularGradientInterface.h"
#include "StyleSequencerGradientInterface.h"
#include "StyleSolidColorInterface.h"
#include "VelocityTuneInterface.h"
#include "VersionRuviDataInterface.h"
#include "VersionRuviZentInterface.h"
#include "VibratoTuneInterface.h"

/** Instantiates Apply with the 58 schema classes, in the order of the node type catalogue. */
template<template<typename...> class Apply>
using WithAllLayoutSchemas = Apply<RuviZentLayoutInterface,
                                   VersionRuviZentInterface,
                                   RevisionsInterface,
                                   LayoutTagInterface,
                                   LayoutInterface,
                                   VersionRuviDataInterface,
                                   MainLayoutInterface,
                                   AltLayoutInterface,
                                   GridElementInterface,
                                   KeyboardInterface,
                                   GridElementAttributeInterface,
                                   GeometryInterface,
                                   AnimationInterface,
                                   AnimationClickInterface,
                                   AnimationSlideInterface,
                                   AnimationReleaseInterface,
                                   AnimationEventInterface,
                                   StyleInterface,
                                   StyleAttributesInterface,
                                   IntensityChangeInterface,
                                   StyleSolidColorInterface,
                                   StyleLinearGradientInterface,
                                   StyleRectangularGradientInterface,
                                   StyleCircularGradientInterface,
                                   StyleEdgeColorInterface,
                                   StyleSequencerGradientInterface,
                                   StyleFader1DInterface,
                                   StyleFader2DInterface,
                                   StyleButtonDualIntensityInterface,
                                   StyleButtonDualColorInterface,
                                   StyleButtonCenterFillInterface,
                                   StyleDisabledInterface,
                                   Fader1DAttributesInterface,
                                   Fader2DAttributesInterface,
                                   KeyAttributesInterface,
                                   ButtonNoteAttributesInterface,
                                   ButtonControlChangeAttributesInterface,
                                   ButtonProgramChangeAttributesInterface,
                                   AbletonLaunchPadAttributesInterface,
                                   APIZoneAttributesInterface,
                                   KeyboardAttributesInterface,
                                   ChromaNoteStylesInterface,
                                   ScaleNoteStylesInterface,
                                   OffScaleNoteStyleInterface,
                                   NoteInterface,
                                   ScaleInterface,
                                   VelocityTuneInterface,
                                   LiftTuneInterface,
                                   PressureTuneInterface,
                                   VibratoTuneInterface,
                                   GlissandoTuneInterface,
                                   CC74TuneInterface,
                                   CCPressureInterface,
                                   CCXAbsoluteInterface,
                                   CCYAbsoluteInterface,
                                   CCXRelativeInterface,
                                   CCYRelativeInterface,
                                   CCAttributesBaseInterface>;
