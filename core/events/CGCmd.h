/*
 * String constants for cut-scene, story, quick-time and fight events. The text, not the constant's
 * name, is the key in an event table, and several of the two differ, so code that spells an event
 * as a literal must copy the text.
 */
#pragma once
// Names of the story cut-scene named events.
#include <string>

class CGCmd {
public:
    // Here the text has an underscore that the constant's name lacks: "CG_Start", not "CGStart".
    // The three constants below follow the same pattern.
    static inline const std::string CGStart = "CG_Start";
    static inline const std::string CGCreate = "CG_Create";
    static inline const std::string CGEnd = "CG_End";
    static inline const std::string CGCreateComplete = "CG_CreateComplete";
    static inline const std::string PlayStartStory = "PlayStartStory";
    static inline const std::string ToCreateRole = "ToCreateRole";
    static inline const std::string Open_Story_UI = "Open_Story_UI";
    static inline const std::string Close_Story_UI = "Close_Story_UI";
    static inline const std::string Open_Fight_UI = "Open_Fight_UI";
    static inline const std::string Close_Fight_UI = "Close_Fight_UI";
    static inline const std::string OnNeed_Next_Story = "OnNeed_Next_Story";
    static inline const std::string Hide_ExceptStory = "Hide_ExceptStory";
    static inline const std::string Hide_OnlyStory = "Hide_OnlyStory";
    // The text of this constant and the next starts with "App_" although both are declared here,
    // so a search for the "CG" name will not find users of the literal.
    static inline const std::string CGEnvironmentAudio = "App_PlayEnvironmentAudio";
    static inline const std::string CGStopEnvironmentAudio = "App_StopEnvironmentAudio";
    static inline const std::string CGOpenQuickTimeEventHit = "CGOpenQuickTimeEventHit";
    // The spelling "Closen" is part of the key; changing it in the text alone would cut off
    // listeners registered under the present literal.
    static inline const std::string CGClosenQuickTimeEventHit = "CGClosenQuickTimeEventHit";
    static inline const std::string Open_QteUI_UI = "Open_QteUI_UI";
    static inline const std::string Close_QteUI_UI = "Close_QteUI_UI";
    static inline const std::string OnClick_QteBtn = "OnClick_QteBtn";
    static inline const std::string Open_StoryTag_UI = "Open_StoryTag_UI";
    static inline const std::string Close_StoryTag_UI = "Close_StoryTag_UI";
    static inline const std::string CGBeginStartFight = "CGBeginStartFight";
    static inline const std::string CGFightEnd = "CGFightEnd";
    static inline const std::string CGStandAoneAttributeChange = "CGStandAoneAttributeChange";
    static inline const std::string CGFightRoleCreate = "CGFightRoleCreate";
};
